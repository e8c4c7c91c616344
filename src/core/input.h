#pragma once

#include "core/game.h"

namespace vostrel {

// A rectangle of the screen that includes all four of its edges.
struct Area {
  double left;
  double top;
  double right;
  double bottom;
};

constexpr Area kWholeScreen{0, 0, yoko, tate};

// Takes this frame's pointer position and tap. A tap is a press of 1 to 7 frames, and counts in
// the frame after its release.
void read_pointer(Game& game);

// Whether the pointer is pressed inside the area. This takes no tap.
bool held_in(const Game& game, const Area& area);
// Whether this frame's tap lies inside the area. If so the tap is used up, so the first button
// that a frame tests is the one that gets it.
bool airbutton(Game& game, const Area& area);

}  // namespace vostrel
