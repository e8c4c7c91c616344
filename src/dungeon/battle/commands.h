#pragma once

#include "core/game.h"

namespace vostrel {

// One frame of each of the menus of a party member's turn.
void choose_command(Game& game);
void choose_skill(Game& game);
void choose_item(Game& game);

}  // namespace vostrel
