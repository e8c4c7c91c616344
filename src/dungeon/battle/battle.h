#pragma once

#include "core/game.h"

namespace vostrel {

// One frame of a battle. Setting `db` to db_init begins a new one.
void dungeonBattle(Game& game);

}  // namespace vostrel
