/*
 * Times a boss's attacks on top of a wandering flight. Each fire function looks at t_tim modulo
 * its own period and does nothing outside its moments, so none needs state of its own; the periods
 * of 200, 300, 450 and 100 line up again after 1800 frames. Firing comes before moving, so shots
 * leave from where the boss stood. wander alone uses t_ai, which has to be kNew at the start for
 * the first target to be set.
 */
#include "enemies/bosses/barrage.h"

namespace vostrel {
namespace {

enum State { kNew, kWandering };

void fire_fan(Game& game, const Actor& boss, ProjectileKind kind) {
  if (boss.t_tim % 200 != 110) return;
  for (int k = 0; k < 4; ++k) fire(game, {kind, 6, 20}, at(boss), -qp * k);
}

void fire_three_way(Game& game, const Actor& boss, ProjectileKind kind) {
  // The second ring comes 10 frames after the first and is turned 0.1 radian further.
  const int moment = boss.t_tim % 300;
  if (moment != 170 && moment != 180) return;
  fire_ring(game, {kind, 6, 16}, at(boss, 0, -9), 3, 0.01 * boss.t_tim);
}

void fire_stream(Game& game, const Actor& boss, ProjectileKind kind) {
  const int moment = boss.t_tim % 450;
  if (moment <= 300 || moment >= 400 || !every(boss, 3)) return;
  for (const int side : {kLeft, kRight}) {
    fire(game, {kind, 10, 20}, at(boss, 8 * side, -38), kDown + 0.3 * sin(0.1 * boss.t_tim));
  }
}

// Both are aimed from the centre, so they fly side by side.
void fire_aimed_pair(Game& game, const Actor& boss, ProjectileKind kind) {
  if (boss.t_tim % 100 < 70 || !every(boss, 10)) return;
  for (const int side : {kLeft, kRight}) {
    const Point muzzle = at(boss, 33 * side, 0);
    flash(game, muzzle);
    fire(game, {kind, 4, 16}, muzzle, aim(game, at(boss)));
  }
}

void wander(Game& game, Actor& boss) {
  if (boss.t_ai == kNew) {
    set_target(boss, {160, 120});
    boss.t_ai = kWandering;
  }
  if (boss.t_tim % 150 == 140) set_target(boss, random_point(game, {48, 80}, 224, 80));
  const double sideways = 0.5 * uniform(game);
  const double vertical = 0.5 * uniform(game);
  swing_about(boss, target(boss), {sideways, vertical, 8, 4});
}

}  // namespace

void run_barrage(Game& game, Actor& boss, const Ammunition& ammunition) {
  boss.t_r *= 0.8;
  fire_fan(game, boss, ammunition.fan);
  fire_three_way(game, boss, ammunition.three_way);
  fire_stream(game, boss, ammunition.stream);
  fire_aimed_pair(game, boss, ammunition.aimed_pair);
  wander(game, boss);
}

}  // namespace vostrel
