#pragma once

#include "core/game.h"

namespace vostrel {

// Lays out the floors for this run, without the companions who have already joined.
void build_dungeon(Game& game);
// One frame of the underground.
void dungeonFunc(Game& game);

}  // namespace vostrel
