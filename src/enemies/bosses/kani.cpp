// The mecha crab runs 21 ever faster laps, stops dead over the rabbit, crosses the fire of its two
// claws, and moves to a new height for the next run.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kRunning, kLastPass, kPausing, kClawing, kChangingHeight };

void run_laps(Game& game, Actor& crab) {
  double& laps = crab.t_A;
  if (every(crab, 6)) play(game, se_kemuri);
  if (every(crab, 6) && is_half_dead(crab) && laps > 10) {
    for (const double angle : {1.57, 1.87, 1.27}) {
      fire(game, {kind_osotama, 10, 4}, at(crab, 0, 48), angle);
    }
  }
  crab.t_xx += 1;
  if (crab.t_x > yoko + chip) {
    // Taking off the whole track keeps the overshoot: 5 past the right limit becomes 5 past the
    // left one at -chip.
    crab.t_x -= yoko + 2 * chip;
    if (tick(laps, 20)) crab.t_ai = kLastPass;
  }
}

void stop_over_rabbit(const Game& game, Actor& crab) {
  // The crab passes the rabbit first and is then set back, since at this speed it would hardly
  // ever land on jx exactly. Clearing the speed also lets the next run start slowly.
  if (crab.t_x <= game.rabbit.jx) return;
  crab.t_x = game.rabbit.jx;
  crab.t_xx = 0;
  enter(crab, kPausing);
}

void sweep_claws(Game& game, Actor& crab) {
  constexpr Shot kClawShot{kind_tama, 10, 7};
  double& next_height = crab.t_B;
  if (every(crab, 3)) {
    // Both claws point straight down after about 13 frames and have swapped their leanings by
    // frame 40, at 1.17 and 1.97, so the two streams cross.
    fire(game, kClawShot, at(crab, -34, -31), 1.77 - 0.015 * crab.t_tim);
    fire(game, kClawShot, at(crab, 34, -31), 1.37 + 0.015 * crab.t_tim);
  }
  if (enter_after(crab, 40, kChangingHeight)) next_height = 100 + rnd(game, 100);
}

void change_height(Actor& crab) {
  const double next_height = crab.t_B;
  if (crab.t_y > next_height) crab.t_y -= 3;
  if (crab.t_y < next_height) crab.t_y += 3;
  // The height changes by about 60 at most in these 20 frames, so a target farther off is only
  // approached.
  enter_after(crab, 20, kRunning);
}

}  // namespace

void run_boss_kani(Game& game, Actor& crab) {
  crab.t_x += crab.t_xx;
  if (crab.t_ai == kRunning) run_laps(game, crab);
  if (crab.t_ai == kLastPass) stop_over_rabbit(game, crab);
  if (crab.t_ai == kPausing) enter_after(crab, 15, kClawing);
  if (crab.t_ai == kClawing) sweep_claws(game, crab);
  if (crab.t_ai == kChangingHeight) change_height(crab);
  animate_with_temper(crab, 3);
  draw_boss(game, crab, 0);
}

}  // namespace vostrel
