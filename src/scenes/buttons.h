#pragma once

#include "core/game.h"

namespace vostrel {

// Draws a button with its corner at (x, y), and tells whether it was tapped while no wipe runs.
bool scene_button(Game& game, const Cell& picture, double x, double y);
// The one in the top right corner.
bool skip_button(Game& game);

}  // namespace vostrel
