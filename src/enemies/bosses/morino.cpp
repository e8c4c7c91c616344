// The rebuilt forest spirit throws bombs, sweeps the field from the right and from the left, and
// flickers along a spiral that opens and closes.
#include <algorithm>

#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State {
  kFlying,
  kBombing,
  kSweepingClockwise,
  kSweepingAnticlockwise,
  kSpirallingOut,
  kSpirallingIn
};

struct Stop {
  Point point;
  State attack;
};

// The first stop is made only once.
constexpr std::array<Stop, 5> kRound{{{{160, 80}, kBombing},
                                      {{240, 100}, kSweepingClockwise},
                                      {{80, 100}, kSweepingAnticlockwise},
                                      {kTopMiddle, kSpirallingOut},
                                      {kTopMiddle, kBombing}}};

void fly_to_next_stop(Actor& spirit) {
  double& next_stop = spirit.t_C;
  const Stop& stop = kRound[cut(next_stop)];
  // Straightens the tilt that a sweep has left behind.
  spirit.t_r *= 0.9;
  if (step_toward(spirit, stop.point, 3) >= 3) return;
  enter(spirit, stop.attack);
  // The index runs 0, 1, 2, 3, 4 and then goes back to 1, since running past 4 would leave the
  // array.
  if (tick(next_stop, 4)) next_stop = 1;
}

void throw_bombs(Game& game, Actor& spirit) {
  if (spirit.t_tim == 20) {
    for (const double spread : {-0.5, 0.5}) {
      release(game, teki_bakudan, at(spirit), kUp + spread, 12);
    }
  }
  enter_after(spirit, 50, kFlying);
}

// The hands lie at qp and 3 * qp, turned with the body, and each shot leaves half a qp nearer the
// middle than its hand, so the streams close in on each other.
void fire_from_hands(Game& game, const Actor& spirit) {
  constexpr Shot kHandShot{kind_tama, 12, 10};
  const double tilt = spirit.t_r;
  fire(game, kHandShot, along(at(spirit), tilt + 3 * qp, 48), tilt + 2.5 * qp);
  fire(game, kHandShot, along(at(spirit), tilt + qp, 48), tilt + 1.5 * qp);
}

void sweep(Game& game, Actor& spirit, double turn) {
  double& tilt = spirit.t_r;
  // The first frames bring the body upright, so that both sweeps start from about the same angle.
  if (spirit.t_tim < 10) {
    tilt *= 0.7;
  } else {
    tilt += turn;
    if (every(spirit, 4)) fire_from_hands(game, spirit);
    // At 0.02 a frame the limit is reached after about 40 frames, and the spirit holds that tilt,
    // still firing, until frame 90.
    tilt = std::clamp(tilt, -0.8, 0.8);
  }
  enter_after(spirit, 90, kFlying);
}

void spiral_out(Game& game, Actor& spirit) {
  if (every(spirit, 4)) play(game, se_kaminari);
  // t_ai is set directly because `enter` would start t_tim afresh, and `flicker_on_spiral` clears
  // its radius at t_tim 0. The way in has to go on from the radius and angle reached here, a
  // little over 100.
  if (flicker_on_spiral(game, spirit, 2) > 100) spirit.t_ai = kSpirallingIn;
}

void spiral_in(Game& game, Actor& spirit) {
  // Shrinking by 2 a frame, the radius passes 0 after some 50 frames, close to the middle where it
  // began.
  if (flicker_on_spiral(game, spirit, -2) < 0) enter(spirit, kFlying);
}

}  // namespace

void run_boss_morino(Game& game, Actor& spirit) {
  if (spirit.t_ai == kFlying) fly_to_next_stop(spirit);
  if (spirit.t_ai == kBombing) throw_bombs(game, spirit);
  if (spirit.t_ai == kSweepingClockwise) sweep(game, spirit, 0.02);
  if (spirit.t_ai == kSweepingAnticlockwise) sweep(game, spirit, -0.02);
  if (spirit.t_ai == kSpirallingOut) spiral_out(game, spirit);
  if (spirit.t_ai == kSpirallingIn) spiral_in(game, spirit);
  animate_with_temper(spirit, 3);
  draw_boss(game, spirit, spirit.t_r);
}

}  // namespace vostrel
