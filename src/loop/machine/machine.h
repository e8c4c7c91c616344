#pragma once

#include "core/game.h"
#include "core/input.h"

namespace vostrel {

// Beside the panel. The button that reopens a closed machine takes the same place.
constexpr Area kBackButton{272, 192, 320, 256};

// One frame of the vending machine's open panel, which starts on its menu.
void run_machine(Game& game);

}  // namespace vostrel
