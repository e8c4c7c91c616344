#pragma once

#include "core/game.h"

namespace vostrel {

// Moves and draws every projectile, in index order.
void tamadisp(Game& game);

// An arrow that lies on the ground, waiting to be picked up.
inline bool is_lying(const Actor& arrow) { return arrow.t_A != 0; }
// An arrow that has glanced off an enemy: it tumbles, and hits nothing more.
inline bool is_spent(const Actor& arrow) { return arrow.t_C != 0; }
inline void spend(Actor& arrow) { arrow.t_C = 1; }

}  // namespace vostrel
