#pragma once

#include "core/game.h"

namespace vostrel {

// Draws the scenery over the play area, and scrolls it a step.
void bgdisp(Game& game);
// Puts its layers back to where they start.
void bgreset(Game& game);

}  // namespace vostrel
