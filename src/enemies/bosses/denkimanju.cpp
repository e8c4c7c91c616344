// The electric bun sweeps shots from its hands, drifts right shedding thunder clouds, drifts left
// dropping bolts, and ends with a ring of clouds and two fans. Once hurt it leaks clouds as well.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kEntering, kSweeping, kDriftingRight, kDriftingLeft, kStorming };
constexpr Shot kBolt{kind_kaminari, 0, 15};

Point hand(const Actor& bun, int side) { return at(bun, 32 * side, 8); }
Point crown(const Actor& bun) { return at(bun, 0, -48); }

int next_hand(Actor& bun) {
  // t_A keeps the turn between calls, and sweep and drift_left share it. Each call passes the turn
  // on, so sweep asks once and uses the side for both shots.
  double& left_is_next = bun.t_A;
  return flip(left_is_next) ? kRight : kLeft;
}

void leak_clouds(Game& game, const Actor& bun) {
  // With a maximum of 1000 HP, leaking starts at 900 and comes when t_tim is 5, 20, 35 and so on.
  if (bun.t_hp > 0.9 * bun.t_hpmax || bun.t_tim % 15 != 5) return;
  smoke(game, crown(bun));
  const double angle = 3.14 * uniform(game);
  release(game, teki_kumo, along(at(bun), angle, 32), angle, 3);
}

void sweep(Game& game, Actor& bun) {
  constexpr Shot kSweepShot{kind_tama, 9, 10};
  const int t = bun.t_tim;
  if (t > 15 && t < 50 && every(bun, 4)) {
    const int side = next_hand(bun);
    // The two shots open like scissors, mirrored for the other hand: at t 20 they are 0.4 and 0.2
    // off straight down, at t 40 already 0.8 and 0.4.
    fire(game, kSweepShot, hand(bun, side), kDown - 0.02 * side * t);
    fire(game, kSweepShot, hand(bun, side), kDown + 0.01 * side * t);
  }
  if (t == 50) {
    for (const int side : {kLeft, kRight}) fire(game, kBolt, hand(bun, side));
  }
  enter_after(bun, 80, kDriftingRight);
}

void drift_right(Game& game, Actor& bun) {
  constexpr Point kGoal{256, 100};
  const double gap = distance(bun, kGoal);
  if (every(bun, 20) && gap >= 2) {
    for (const double angle : kDiagonals) smoke(game, crown(bun), angle, 8);
    // Clouds leave backward, and more slowly as the goal nears: 1.5 at a gap of 150, 0.5 at 50.
    release(game, teki_kumo, crown(bun), -3.14, 0.01 * gap);
  }
  step_toward(bun, kGoal, 2);
  enter_after(bun, 150, kDriftingLeft);
}

void drift_left(Game& game, Actor& bun) {
  // 100 frames at 2 cover 200, less than the 235 or so from drift_right's goal, so time ends this
  // state before the bun arrives.
  advance(bun, bearing(bun, 32, 170), 2);
  if (every(bun, 8)) fire(game, kBolt, hand(bun, next_hand(bun)));
  enter_after(bun, 100, kStorming);
}

void fire_fans(Game& game, const Actor& bun) {
  for (int k = 0; k < 5; ++k) {
    for (const int side : {kLeft, kRight}) {
      fire(game, {kind_osotama, 7, 10}, hand(bun, side), kDown + 1.5 - 0.75 * k);
    }
  }
}

void storm(Game& game, Actor& bun) {
  if (bun.t_tim == 10) {
    for (const double angle : kDiagonals) {
      smoke(game, crown(bun), angle, 8);
      release(game, teki_kumo, crown(bun), angle - 0.1, 1.5);
    }
  }
  if (bun.t_tim > 20 && bun.t_tim % 12 == 1) fire_at_rabbit(game, {kind_tama, 8, 8}, at(bun));
  if (enter_after(bun, 60, kSweeping)) fire_fans(game, bun);
}

void wobble(Actor& bun) {
  // A counter of its own, not reset on a change of state, keeps the wobble smooth. Height repeats
  // every 20 frames and sideways every 40, and the steps cancel out over a cycle.
  double& age = bun.t_D;
  ++age;
  bun.t_y += sin(3.14 * 0.1 * age);
  bun.t_x += cos(3.14 * 0.05 * age);
}

}  // namespace

void run_boss_denkimanju(Game& game, Actor& bun) {
  if (bun.t_ai == kEntering && step_toward(bun, {160, 150}, 4) <= 4) enter(bun, kSweeping);
  leak_clouds(game, bun);
  if (bun.t_ai == kSweeping) sweep(game, bun);
  if (bun.t_ai == kDriftingRight) drift_right(game, bun);
  if (bun.t_ai == kDriftingLeft) drift_left(game, bun);
  if (bun.t_ai == kStorming) storm(game, bun);
  wobble(bun);
  animate(bun, 3, 4);
  draw_boss(game, bun);
}

}  // namespace vostrel
