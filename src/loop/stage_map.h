#pragma once

#include "core/game.h"

namespace vostrel {

// One frame of the open map.
void run_stage_map(Game& game);
// One frame of the card that grows out of a tapped stage.
void run_stage_card(Game& game);

}  // namespace vostrel
