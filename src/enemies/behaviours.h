#pragma once

#include "core/game.h"

// One routine a kind: a frame of one enemy's life, in which it moves, attacks and is drawn. The few
// kinds that die in a way of their own have a second routine for that.
namespace vostrel {

// drifters.cpp
void run_anglerfish(Game& game, Actor& fish);
void run_yellow_anglerfish(Game& game, Actor& fish);
void run_grapes(Game& game, Actor& grapes);
void run_ufo(Game& game, Actor& ufo);
void run_thunder_cloud(Game& game, Actor& cloud);

// settlers.cpp
void run_heal_unit(Game& game, Actor& unit);
void run_pentagon(Game& game, Actor& pentagon);
void run_leaf(Game& game, Actor& leaf);
void run_cat_alien(Game& game, Actor& cat);

// dashers.cpp
void run_fish(Game& game, Actor& fish);
void run_missile_fish(Game& game, Actor& fish);
void run_octopus(Game& game, Actor& octopus);

// orbiters.cpp
void run_crab_bat(Game& game, Actor& bat);
void run_thunder_crab_bat(Game& game, Actor& bat);

// A file each.
void run_fluff(Game& game, Actor& fluff);
void kill_fluff(Game& game, Actor& fluff);
void run_bomb(Game& game, Actor& bomb);
void kill_bomb(Game& game, Actor& bomb);
void run_eringi(Game& game, Actor& eringi);
void run_shield(Game& game, Actor& shield);
void kill_shield(Game& game, Actor& shield);

// bosses/
void run_boss_ankou(Game& game, Actor& fish);
void run_boss_tako(Game& game, Actor& octopus);
void run_boss_kani(Game& game, Actor& crab);
void run_boss_yagi(Game& game, Actor& goat);
void run_boss_rahura(Game& game, Actor& pear);
void run_boss_morino(Game& game, Actor& spirit);
void run_boss_kinoko(Game& game, Actor& mushroom);
void run_boss_ufo(Game& game, Actor& ufo);
void run_boss_macho(Game& game, Actor& macho);
void run_boss_denkimanju(Game& game, Actor& bun);
void run_boss_taketonbo(Game& game, Actor& copter);
void run_boss_sensya(Game& game, Actor& tank);
void run_boss_rahuresia(Game& game, Actor& flower);
void run_boss_strong(Game& game, Actor& machine);
void run_boss_misslemanju(Game& game, Actor& bun);
void run_boss_king(Game& game, Actor& king);

}  // namespace vostrel
