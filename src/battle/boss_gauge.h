#pragma once

#include "core/game.h"

namespace vostrel {

// Eases the bar across the top of the screen toward hp / maxhp, and draws it.
void bossgauge(Game& game, int hp, int maxhp);

}  // namespace vostrel
