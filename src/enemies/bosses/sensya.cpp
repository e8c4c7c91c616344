// The hover tank hangs over the middle firing cannons and missiles, then patrols from side to side
// with its whole body swinging.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kAssaulting, kPatrolling };
constexpr int kLeftTurn = 64;
constexpr int kRightTurn = 256;

// A new picture in every frame.
void race_engine(Actor& tank) { tank.t_anis += 7; }

void fire_cannons(Game& game, const Actor& tank, ProjectileKind kind, double tilt) {
  for (const int side : {kLeft, kRight}) {
    const Point muzzle = at(tank, 33 * side, 13);
    callefe(game, kind_hit, muzzle.x, muzzle.y);
    fire(game, {kind, 9, 15}, muzzle, tilt + kDown - side * 1.57 / 7.5);
  }
}

void assault(Game& game, Actor& tank) {
  double& patrol_x = tank.t_C;
  double& swing = tank.t_rr;
  set_target(tank, {160, 120});
  tank.t_r *= 0.8;
  if (tank.t_tim > 30) race_engine(tank);
  if (tank.t_tim > 60) {
    if (every(tank, 4)) fire_cannons(game, tank, kind_tama, 0);
    if (every(tank, 40)) fire(game, {kind_missle, 8, 15}, at(tank, 0, -48), kUp);
  }
  if (enter_after(tank, 200, kPatrolling)) {
    patrol_x = 160;
    swing = 0;
  }
}

// It holds the middle until the swing has built up.
void patrol(Game& game, Actor& tank) {
  double& patrol_x = tank.t_C;
  double& swing = tank.t_rr;
  if (tank.t_x < kLeftTurn) patrol_x = kRightTurn;
  if (tank.t_x > kRightTurn) patrol_x = kLeftTurn;
  set_target(tank, {patrol_x, 100});
  if (swing < 1) {
    swing += 0.01;
    if (swing >= 1) patrol_x = kLeftTurn;
  }
  tank.t_r = 0.7 * swing * sin(0.1 * tank.t_tim);
  if (swing >= 0.5) race_engine(tank);
  if (swing >= 0.9 && every(tank, 4)) fire_cannons(game, tank, kind_osotama, tank.t_r);
  enter_after(tank, 300, kAssaulting);
}

}  // namespace

void run_boss_sensya(Game& game, Actor& tank) {
  if (tank.t_ai == kAssaulting) assault(game, tank);
  if (tank.t_ai == kPatrolling) patrol(game, tank);
  swing_about(tank, target(tank), {uniform(game), 1, 4, 4});
  animate(tank, 5, 4);
  draw_boss(game, tank, tank.t_r);
}

}  // namespace vostrel
