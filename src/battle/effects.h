#pragma once

#include "core/game.h"

namespace vostrel {

// Moves and draws every effect, in index order.
void efedisp(Game& game);

}  // namespace vostrel
