/*
 * Supplies the steps from which the enemy kinds are built. One group writes a new position,
 * heading or facing straight into the actor without touching its velocity. The other turns a
 * point, an angle and a speed into a spawned shot, minion or effect.
 */
#include "enemies/vocabulary.h"

#include "battle/rabbit.h"

namespace vostrel {

void move_to(Actor& enemy, Point point) {
  enemy.t_x = point.x;
  enemy.t_y = point.y;
}

// Within reach it lands on the point instead of overshooting. The gap returned is the one before
// the step, so a caller can tell arrival by a result no greater than `pixels`.
double step_toward(Actor& enemy, Point point, double pixels) {
  const double gap = distance(enemy, point);
  move_to(enemy, gap <= pixels ? point : along(at(enemy), bearing(enemy, point), pixels));
  return gap;
}

// A share of 0.5 halves the gap at each call: 80, 40, 20.
void ease_toward(Actor& enemy, Point point, double share) {
  enemy.t_x += share * (point.x - enemy.t_x);
  enemy.t_y += share * (point.y - enemy.t_y);
}

void steer(Actor& enemy, double angle, double share) {
  // Without the wrap it could turn the long way round. From 3.0 toward -3.0 the plain difference
  // is -6, but as -3.28 the same heading is only 0.28 away.
  wrap_heading(enemy, angle);
  enemy.t_r += share * (angle - enemy.t_r);
}

void face_motion(Actor& enemy) { enemy.t_muki = enemy.t_xx >= 0 ? kRight : kLeft; }

void fire(Game& game, const Shot& shot, Point from, double angle) {
  calltama(game, shot.kind, from.x, from.y, 0, angle, shot.speed, shot.damage);
}

void fire_at_rabbit(Game& game, const Shot& shot, Point from) {
  fire(game, shot, from, aim(game, from));
}

void fire_ring(Game& game, const Shot& shot, Point from, int count, double first_angle) {
  // A count of 0 fires nothing, and the division is never reached.
  for (int k = 0; k < count; ++k) fire(game, shot, from, first_angle + 6.28 / count * k);
}

void release(Game& game, EnemyKind minion, Point from, double angle, double speed) {
  callteki(game, minion, from.x, from.y, 0, angle, speed);
}

void contact_hit(Game& game, int damage) {
  hurt_rabbit(game, damage);
  explode(game, rabbit_centre(game));
  callnum(game, damage, game.rabbit.jx, jy);
}

// Every four stages add a point: a base of 10 gives 12 at stage 8.
int body_damage(const Game& game, int base) { return cut(base + 0.25 * game.battle.genstage); }

void flash(Game& game, Point muzzle) { callefe(game, kind_laserkemuri, muzzle.x, muzzle.y); }

void smoke(Game& game, Point from, double angle, double speed) {
  callefe(game, kind_kemuri, from.x, from.y, 0, angle, speed);
}

void explode(Game& game, Point from, int delay, double angle, double speed) {
  callefe(game, kind_baku, from.x, from.y, -delay, angle, speed);
}

}  // namespace vostrel
