// The rocket pear visits three points in turn. At each it fires a ring of shots, takes aim, and
// dives at the rabbit. Blinking is no protection from its landing or its slide.
#include "battle/rabbit.h"
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kChoosing, kFlying, kHovering, kAiming, kDiving, kSliding };
constexpr std::array<Point, 3> kPoints{{kTopMiddle, {80, 150}, {240, 150}}};
constexpr int kLandedY = jimen - 32;

bool touches_rabbit(const Game& game, const Actor& pear) {
  return distance(pear, rabbit_centre(game)) < 36;
}

void choose_point(Actor& pear) {
  double& next_point = pear.t_C;
  set_target(pear, kPoints[cut(next_point)]);
  // Steps the index for the next visit, through 0, 1, 2 and back to 0.
  tick(next_point, 2);
  pear.t_ai = kFlying;
}

// Used while flying and while hovering. The two pushes draw separate random amounts, so the course
// wobbles, and the damping in `run_boss_rahura` keeps the speed from building up without end.
void thrust_toward_point(Game& game, Actor& pear) {
  const double angle = bearing(pear, target(pear));
  pear.t_xx += cos(angle) * uniform(game);
  pear.t_yy += sin(angle) * uniform(game);
  pear.t_r += 0.25 * (kDown - pear.t_r);
  if (every(pear, 4)) {
    smoke(game, along(at(pear), pear.t_r, 28), pear.t_r - 0.15 + 0.3 * uniform(game), 8);
  }
}

void fire_rings(Game& game, Actor& pear) {
  constexpr Shot kRingShot{kind_osotama, 8, 8};
  // The ring is turned a little by the sideways speed: 4 pixels a frame turn it by 0.2.
  const double lean = 0.05 * pear.t_xx;
  if (pear.t_tim == 30) fire_ring(game, kRingShot, at(pear), 8, lean);
  // From half its health down a second ring follows ten frames later, turned by ep against the
  // first.
  if (pear.t_tim == 40 && is_half_dead(pear)) fire_ring(game, kRingShot, at(pear), 8, lean + ep);
  enter_after(pear, 80, kAiming);
}

void take_aim(const Game& game, Actor& pear) {
  // It brakes while turning toward the rabbit, so that the dive starts almost from rest.
  slow(pear, 0.5);
  steer(pear, aim(game, at(pear)), 0.2);
  enter_after(pear, 30, kDiving);
}

void blow_exhaust(Game& game, const Actor& pear) {
  for (int i = 0; i < 5; ++i) {
    smoke(game, along(at(pear), pear.t_r - 1 + 0.5 * i, -28), pear.t_r - 3.14, 8);
  }
}

void land(Game& game, Actor& pear) {
  play(game, se_bo);
  pear.t_y = kLandedY;
  // Only the fall is stopped. The sideways speed stays and becomes the slide.
  pear.t_yy = 0;
  for (int i = 0; i < 16; ++i) {
    const double x = pear.t_x + rnd(game, chip) - hchip;
    const int delay = rnd(game, 5);
    const double angle = 6.28 * uniform(game);
    callefe(game, kind_kemuri, x, jimen, -delay, angle, 12 * uniform(game));
  }
  enter(pear, kSliding);
  // Tested after t_y is set, so the contact is measured from the landed position.
  if (touches_rabbit(game, pear)) contact_hit(game, body_damage(game, 15));
}

void dive(Game& game, Actor& pear) {
  // A kick backward comes first. From frame 9 on it gains 4 a frame along the aim taken earlier,
  // which is no longer corrected.
  if (pear.t_tim == 0) accelerate(pear, pear.t_r, -8);
  if (pear.t_tim == 8) play(game, se_hyun);
  if (pear.t_tim > 8) {
    accelerate(pear, pear.t_r, 4);
    if (every(pear, 2)) blow_exhaust(game, pear);
  }
  if (pear.t_y >= kLandedY) land(game, pear);
}

// Unlike in other contact hits, the explosion covers the number.
void run_over_rabbit(Game& game) {
  const int damage = body_damage(game, 7);
  hurt_rabbit(game, damage);
  callnum(game, damage, game.rabbit.jx, jy);
  explode(game, rabbit_centre(game));
}

void slide(Game& game, Actor& pear) {
  // The slide hurts only while it is fast, and does so in each frame of contact. The speed loses a
  // tenth here and a twentieth in `run_boss_rahura`, so a slide starting at 20 drops below 4 after
  // about 11 frames.
  if (std::abs(pear.t_xx) > 4) {
    if (every(pear, 3)) explode(game, {pear.t_x, jimen});
    if (touches_rabbit(game, pear)) run_over_rabbit(game);
  }
  pear.t_xx *= 0.9;
  enter_after(pear, 30, kChoosing);
}

}  // namespace

void run_boss_rahura(Game& game, Actor& pear) {
  if (pear.t_ai == kChoosing) choose_point(pear);
  if (pear.t_ai == kFlying || pear.t_ai == kHovering) thrust_toward_point(game, pear);
  if (pear.t_ai == kFlying && distance(pear, target(pear)) < 32) enter(pear, kHovering);
  if (pear.t_ai == kHovering) fire_rings(game, pear);
  if (pear.t_ai == kAiming) take_aim(game, pear);
  // Height is moved before the dive and the slide, so `dive` tests the new height for landing.
  // Sideways motion is moved after them and takes in their changes within the same frame.
  pear.t_y += pear.t_yy;
  pear.t_yy *= 0.95;
  if (pear.t_ai == kDiving) dive(game, pear);
  if (pear.t_ai == kSliding) slide(game, pear);
  pear.t_x += pear.t_xx;
  pear.t_xx *= 0.95;
  animate_with_temper(pear, 3);
  // The picture is drawn upright when t_r points straight down, hence the quarter turn taken off.
  draw_boss(game, pear, pear.t_r - 1.57);
}

}  // namespace vostrel
