#pragma once

#include "enemies/vocabulary.h"

// How enemies end, and the fertiliser that they pay.
namespace vostrel {

// One pellet, worth the kind's fertiliser with the bow's bonus.
void drop_pellet(Game& game, const Actor& enemy);

// An ordinary enemy leaves a flying body and a pellet, and its record is freed.
void die_as(Game& game, Actor& enemy, const Cell& body, int facing);
void die(Game& game, Actor& enemy);
// The same after an explosion, for the kinds that face neither way.
void blow_up(Game& game, Actor& enemy);

// Sixteen explosions that fly apart; those going down are faster by `bulge`, those going up slower.
void explosion_ring(Game& game, Point centre, double bulge);
constexpr double kGrandBulge = 4;

// A boss leaves a body laden with fertiliser, rolls for treasure and takes the small fry with it.
void fall_as(Game& game, Actor& boss, const Cell& body);
void fall(Game& game, Actor& boss);
void fall_in_flames(Game& game, Actor& boss);
void fall_grandly(Game& game, Actor& boss);

// The sweep: every living ordinary enemy vanishes unpaid. Those already killed still die and pay.
void tekizenmetu(Game& game);

}  // namespace vostrel
