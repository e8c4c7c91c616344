#pragma once

#include "core/game.h"

namespace vostrel {

// Rolls for the stage's treasure bow as a boss falls.
void takara(Game& game, const Actor& boss);

}  // namespace vostrel
