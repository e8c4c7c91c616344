#pragma once

#include "core/game.h"

namespace vostrel {

// Decides what the acting monster does, and begins the playback of it.
void take_monster_turn(Game& game);

}  // namespace vostrel
