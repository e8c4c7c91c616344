#pragma once

#include "enemies/bosses/moves.h"

// The timetable that the death machine and the missile bun share. Its four attacks repeat at
// different intervals, so that they keep meeting in new combinations.
namespace vostrel {

// What each attack fires.
struct Ammunition {
  ProjectileKind fan;
  ProjectileKind three_way;
  ProjectileKind stream;
  ProjectileKind aimed_pair;
};

// One frame of firing and of wandering between random points.
void run_barrage(Game& game, Actor& boss, const Ammunition& ammunition);

}  // namespace vostrel
