#pragma once

#include "core/game.h"

namespace vostrel {

// Draws the automap and what the party sees, and starts what the tile under it has in store.
void dungeonDraw(Game& game);

}  // namespace vostrel
