// Crab-bats fly to an entry point and from there circle the middle of the field, on an ellipse that
// slowly turns. The angle and speed of their spawn place that point, as seen from the middle.
#include "enemies/behaviours.h"
#include "enemies/vocabulary.h"

namespace vostrel {
namespace {

enum State { kNew, kFlyingIn, kOrbiting };
constexpr Point kMiddle{yoko / 2.0, jimen / 2.0};

using Attack = void (*)(Game&, const Actor&);

// Until it arrives, t_xx and t_yy hold the entry point, not a velocity, so nothing may drift the
// bat by them.
void pick_entry(Actor& bat) {
  const Point entry = along(kMiddle, bat.t_r, bat.t_speed);
  bat.t_xx = entry.x;
  bat.t_yy = entry.y;
  bat.t_muki = kRight;
  bat.t_ai = kFlyingIn;
}

void fly_in(Actor& bat) {
  const Point entry{bat.t_xx, bat.t_yy};
  // The gap returned is the one before the step, so anything under 4 means that the bat now stands
  // exactly on the entry point.
  if (step_toward(bat, entry, 4) >= 4) return;
  bat.t_ai = kOrbiting;
  // From here t_r is the phase, t_rr the axis, and t_xx and t_yy the radii. Phase -3.14 lies one
  // long radius behind the middle along the axis, which is the entry point itself, so the orbit
  // starts without a jump. An entry 200 pixels out gives radii of 200 and 90.
  bat.t_r = -3.14;
  bat.t_rr = bearing(bat, kMiddle);
  bat.t_xx = distance(bat, kMiddle);
  bat.t_yy = 0.45 * bat.t_xx;
}

void orbit(Game& game, Actor& bat, Attack attack) {
  double& phase = bat.t_r;
  double& axis = bat.t_rr;
  const double long_radius = bat.t_xx;
  const double short_radius = bat.t_yy;
  phase += 0.05;
  if (phase >= 3.14) phase -= 6.28;
  attack(game, bat);
  // The sine part cancels out over a round of about 126 frames, leaving the ellipse turned by some
  // 1.26 radians.
  axis += 0.05 * sin(phase) + 0.01;
  const double u = cos(phase) * long_radius;
  const double v = sin(phase) * short_radius;
  ease_toward(bat, along(kMiddle, atan(v, u) + axis, length(u, v)), 0.9);
}

void run_orbiter(Game& game, Actor& bat, Attack attack) {
  if (bat.t_ai == kNew) pick_entry(bat);
  if (bat.t_ai == kFlyingIn) fly_in(bat);
  if (bat.t_ai == kOrbiting) orbit(game, bat, attack);
  animate(bat, 2, 4);
  draw_on(game.screen, bat, picture(bat));
}

void fire_pair(Game& game, const Actor& bat) {
  if (!every(bat, 60)) return;
  // The phase sets the spread: both shots fly together at the ends of the ellipse and part by up
  // to 0.2 each way between them.
  const double spread = 0.2 * sin(bat.t_r);
  flash(game, at(bat));
  for (const double offset : {spread, -spread}) {
    fire(game, {kind_osotama, 8, 7}, at(bat), aim(game, at(bat)) + offset);
  }
}

void drop_three_bolts(Game& game, const Actor& bat) {
  // In the first 80 frames this holds at 62, 68 and 74, and each later stretch of 80 has three
  // such frames too.
  if (bat.t_tim % 80 > 60 && bat.t_tim % 6 == 2) fire(game, {kind_kaminari, 0, 10}, at(bat));
}

}  // namespace

void run_crab_bat(Game& game, Actor& bat) { run_orbiter(game, bat, fire_pair); }

void run_thunder_crab_bat(Game& game, Actor& bat) { run_orbiter(game, bat, drop_three_bolts); }

}  // namespace vostrel
