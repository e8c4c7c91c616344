#pragma once

#include "core/game.h"

namespace vostrel {

// One whole frame. Its order decides what lies on top, and which button gets a tap.
void gameloop(Game& game);

}  // namespace vostrel
