#pragma once

#include "core/game.h"

// The three ways in which a battle ends.
namespace vostrel {

void escape_from_battle(Game& game);
// Pays out money and experience.
void win_battle(Game& game);
// One frame of waiting for the tap that leads on, or home.
void show_victory(Game& game);
void show_defeat(Game& game);

}  // namespace vostrel
