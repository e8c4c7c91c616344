#pragma once

#include "core/game.h"
#include "dungeon/battle/skills.h"

// What a party member can do with a turn. Each decides the results and begins their playback.
namespace vostrel {

// The hero's. With no arrow in hand, shooting gathers some instead.
void shoot_volley(Game& game);
void pick_up_arrows(Game& game);
// A companion's.
void use_skill(Game& game, const BattleSkill& skill);
// Anyone's.
void use_item(Game& game, int item);
void try_to_flee(Game& game);

}  // namespace vostrel
