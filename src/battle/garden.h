#pragma once

#include "core/game.h"

namespace vostrel {

// Grows the four carrots a step, and draws them.
void ninjindraw(Game& game);

}  // namespace vostrel
