#pragma once

#include "core/game.h"

namespace vostrel {

// Moves and draws every projectile, in index order.
void tamadisp(Game& game);

}  // namespace vostrel
