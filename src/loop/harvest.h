#pragma once

#include "core/game.h"

namespace vostrel {

constexpr int kRipeLevel = 8;  // from which a carrot can be eaten or sold

// Shows what the rabbit thinks of the carrot that it stands at, and offers to harvest it.
void run_carrot_popup(Game& game);

}  // namespace vostrel
