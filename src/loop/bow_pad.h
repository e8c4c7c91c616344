#pragma once

#include "core/game.h"

namespace vostrel {

// The corners of the pad and of the LCD strip across it.
constexpr Position kPadCorner{96, 352};
constexpr Position kStripCorner{96, 432};

// Lets go of the pad once the finger is up; in battle that fires.
void release_bow_pad(Game& game);
// Takes hold of the pad when the finger is on it.
void grab_bow_pad(Game& game);
// Follows the drag, and draws the pad.
void run_bow_pad(Game& game);
// Caps the special-move gauge, and draws it if a move is chosen.
void run_gauge(Game& game);
// What a pull shows on the LCD strip and under the finger.
void draw_pull_marks(Game& game);
// Caps a full pull and draws where it aims.
void draw_aim_line(Game& game);

}  // namespace vostrel
