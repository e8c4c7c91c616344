#pragma once

#include "core/game.h"

namespace vostrel {

constexpr int kPlayAreaHeight = 336;  // the control panel lies below

// The pictures of a wipe run to the right, a row for each style.
constexpr Cell kWipe{buf_transion, 0, 0, 32, 32};
// The style that leads into and out of the underground.
constexpr int kDungeonWipe = 4;

// Starts a wipe of 30 frames over the play area, or starts the running one again.
void trans(Game& game, Phase next, int style = 0);
// The same over the whole screen.
void trans_whole_screen(Game& game, Phase next, int style = 0);
// One frame of the wipe. The 12th switches the phase and empties the field.
void transanime(Game& game);

}  // namespace vostrel
