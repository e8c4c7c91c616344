#pragma once

#include "core/game.h"

namespace vostrel {

// Draws arrows, hit points, experience and money, and levels the rabbit up.
void run_status_display(Game& game);

}  // namespace vostrel
