#pragma once

#include "core/game.h"

namespace vostrel {

// The rabbit's own bar is cut from the same pictures.
constexpr Cell kBarFrame{buf_gamen, 656, 544, 320, 8};
constexpr Cell kBarFill{buf_gamen, 656, 552, 316, 4};

// Eases the bar across the top of the screen toward hp / maxhp, and draws it.
void bossgauge(Game& game, int hp, int maxhp);

}  // namespace vostrel
