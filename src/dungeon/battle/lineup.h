#pragma once

#include "core/game.h"

namespace vostrel {

// Makes the units of a new battle: the party, and the floor's boss group or a random one.
void line_up(Game& game);

}  // namespace vostrel
