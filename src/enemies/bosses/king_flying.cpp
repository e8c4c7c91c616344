// The king's first form has the big UFO's attacks, and goes on to a missile fan and a spiral.
#include "enemies/bosses/king.h"

namespace vostrel {
namespace {

enum State { kApproaching, kLaunching, kBouncing, kFanningMissiles, kSpiralling };

void snipe(Game& game, const Actor& king) {
  flash(game, at(king));
  fire_at_rabbit(game, {kind_tama, 3, 20}, at(king));
}

// It never lands on the point, but trembles about it.
void approach(Game& game, Actor& king) {
  advance(king, bearing(king, 160, 130), 2);
  enter_after(king, 120, kLaunching);
  spray_three_ways(game, king, 15);
}

void launch_escort(Game& game, Actor& king) {
  if (king.t_tim == 60) launch_small_ufos(game, king);
  if (enter_after(king, 120, kBouncing)) {
    // `bounce_in_box` moves the king by this velocity and never starts one itself, so it is drawn
    // on the way into kBouncing.
    king.t_xx = rnd(game, 6) - 3;
    king.t_yy = rnd(game, 6) - 3;
  }
}

void bounce(Game& game, Actor& king) {
  bounce_in_box(king);
  if (king.t_tim > 30 && every(king, 8)) fire_up_on_next_side(game, king, 20);
  enter_after(king, 120, kFanningMissiles);
}

void fan_missiles(Game& game, Actor& king) {
  const int t = king.t_tim;
  if (t > 40 && t < 80 && every(king, 5)) {
    // Over these frames the sine runs from one extreme to the other, so the fan sweeps once
    // across, from about 0.6 on one side of straight up to nearly 0.6 on the other.
    fire(game, {kind_missle, 5, 16}, at(king), kUp + 0.6 * sin(0.1 * t));
  }
  // The king hangs still until frame 120, then flies to the centre of the spiral, so that the
  // spiral begins without a jump.
  if (t > 120 && step_toward(king, kTopMiddle, 3) < 1) enter(king, kSpiralling);
}

void spiral(Game& game, Actor& king) {
  const double radius = flicker_on_spiral(game, king, 1);
  if (king.t_tim % 20 == 5) fire(game, {kind_kaminari, 0, 15}, at(king));
  if (radius > 90) enter(king, kApproaching);
}

}  // namespace

void run_flying_king(Game& game, Actor& king) {
  // This runs in every state. t_tim starts afresh with each one, so a state of 120 frames gets a
  // shot at 10 and another at 110.
  if (king.t_tim % 100 == 10) snipe(game, king);
  if (king.t_ai == kApproaching) approach(game, king);
  if (king.t_ai == kLaunching) launch_escort(game, king);
  if (king.t_ai == kBouncing) bounce(game, king);
  if (king.t_ai == kFanningMissiles) fan_missiles(game, king);
  if (king.t_ai == kSpiralling) spiral(game, king);
  animate_with_temper(king, 3);
  draw_boss(game, king);
}

}  // namespace vostrel
