/*
 * Supplies the geometry, motion, animation and drawing steps that the projectile routines combine.
 * An actor has a heading and speed (t_r, t_speed) and, apart from them, a velocity (t_xx, t_yy).
 * launch turns the first into the second, drift moves by the velocity, and advance moves along an
 * angle and leaves the velocity alone. y grows downward.
 */
#include "battle/motion.h"

#include <algorithm>

#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {

double distance(const Actor& actor, double x, double y) {
  return length(x - actor.t_x, y - actor.t_y);
}

double bearing(const Actor& actor, double x, double y) {
  return atan(y - actor.t_y, x - actor.t_x);
}

double course(const Actor& actor) { return atan(actor.t_yy, actor.t_xx); }

int nearest_enemy(const Game& game, const Actor& from, int but_kind) {
  int nearest = kNoTarget;
  double shortest = 9999;
  for (int i = 0; i < teki_kazu; ++i) {
    const Actor& enemy = game.teki[i];
    if (!enemy.in_use() || enemy.t_kind == but_kind) continue;
    const double gap = distance(from, enemy.t_x, enemy.t_y);
    if (gap < shortest) {
      nearest = i;
      shortest = gap;
    }
  }
  return nearest;
}

void set_velocity(Actor& actor, double angle, double speed) {
  actor.t_xx = cos(angle) * speed;
  actor.t_yy = sin(angle) * speed;
}

void launch(Actor& actor) { set_velocity(actor, actor.t_r, actor.t_speed); }

void accelerate(Actor& actor, double angle, double amount) {
  actor.t_xx += cos(angle) * amount;
  actor.t_yy += sin(angle) * amount;
}

void slow(Actor& actor, double factor) {
  actor.t_xx *= factor;
  actor.t_yy *= factor;
}

void drift(Actor& actor) {
  actor.t_x += actor.t_xx;
  actor.t_y += actor.t_yy;
}

void advance(Actor& actor, double angle, double pixels) {
  actor.t_x += cos(angle) * pixels;
  actor.t_y += sin(angle) * pixels;
}

void wrap_heading(Actor& actor, double angle) {
  if (angle - actor.t_r < -3.14) actor.t_r -= 6.28;
  if (angle - actor.t_r > 3.14) actor.t_r += 6.28;
}

// The second test sees the result of the first. With angle 0 and step 0.1, a heading of 0.05 goes
// to -0.05 and back to 0.05, so it rests there.
void turn_toward(Actor& actor, double angle, double step) {
  wrap_heading(actor, angle);
  if (angle - actor.t_r < 0) actor.t_r -= step;
  if (angle - actor.t_r > 0) actor.t_r += step;
}

// The clamp matters as much as the factor: a position left outside would have its velocity
// reversed again on the next call.
bool rebound(double& position, double& velocity, double low, double high, double factor) {
  if (position >= low && position <= high) return false;
  position = std::clamp(position, low, high);
  velocity *= factor;
  return true;
}

void animate(Actor& actor, int period, int pictures) {
  if (!play_once(actor, period, pictures)) actor.t_ani = 0;
}

bool play_once(Actor& actor, int period, int pictures) {
  if (tick(actor.t_anis, period - 1)) ++actor.t_ani;
  return actor.t_ani < pictures;
}

void draw_on(Screen& screen, const Actor& actor, const Cell& cell, int reverse) {
  draw(screen, cell, actor.t_x - cell.w / 2.0, actor.t_y - cell.h / 2.0, reverse);
}

}  // namespace vostrel
