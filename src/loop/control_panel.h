#pragma once

#include "core/game.h"

namespace vostrel {

// Notes which move button the finger holds.
void read_move_buttons(Game& game);
// Draws the panel with the background above it, walks the rabbit and runs the bow pad.
void run_control_panel(Game& game);

}  // namespace vostrel
