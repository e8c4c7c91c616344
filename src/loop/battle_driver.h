#pragma once

#include "core/game.h"

namespace vostrel {

// Sets the stage `genstage` up.
void enter_battle(Game& game);
// Plays a tick of its script, and decides the win and the defeat.
void run_battle(Game& game);
// The opening and result banners, which lie over the actors.
void draw_battle_banners(Game& game);

}  // namespace vostrel
