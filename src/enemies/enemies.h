#pragma once

#include "core/game.h"

namespace vostrel {

// Moves and draws every enemy, in index order.
void tekidisp(Game& game);

}  // namespace vostrel
