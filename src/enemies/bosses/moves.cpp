/*
 * Moves and drawing helpers that bosses call from their own states. They keep their progress in
 * the actor's own fields, t_D and t_rr for the spiral and t_A for the alternating shot, so a boss
 * using them must leave those fields alone meanwhile. Timing comes from t_tim, which the caller's
 * state changes restart.
 */
#include "enemies/bosses/moves.h"

namespace vostrel {

void animate_with_temper(Actor& boss, int period) {
  if (is_enraged(boss)) ++boss.t_anis;
  animate(boss, period, 4);
}

void draw_boss(Game& game, const Actor& boss) { draw_on(game.screen, boss, picture(boss)); }

void draw_boss(Game& game, const Actor& boss, double angle) {
  draw_turned(game.screen, picture(boss), boss.t_x, boss.t_y, angle);
}

Point random_point(Game& game, Point corner, int width, int height) {
  const double x = corner.x + rnd(game, width);
  const double y = corner.y + rnd(game, height);
  return {x, y};
}

void swing_about(Actor& boss, Point goal, const Thrust& thrust) {
  if (boss.t_x < goal.x) boss.t_xx += thrust.sideways;
  if (boss.t_x > goal.x) boss.t_xx -= thrust.sideways;
  if (boss.t_y < goal.y) boss.t_yy += thrust.vertical;
  if (boss.t_y > goal.y) boss.t_yy -= thrust.vertical;
  // Passing the top speed keeps the course and changes only the speed. With a lower
  // `speed_after_top` the boss visibly brakes, with an equal one it is merely capped.
  if (length(boss.t_xx, boss.t_yy) > thrust.top_speed) {
    set_velocity(boss, course(boss), thrust.speed_after_top);
  }
  drift(boss);
}

double flicker_on_spiral(Game& game, Actor& boss, double growth) {
  double& radius = boss.t_D;
  double& angle = boss.t_rr;
  // The spiral starts anew only when t_tim is 0, so a boss must begin it by entering a state and
  // can change `growth` midway by leaving t_tim alone.
  if (boss.t_tim == 0) radius = angle = 0;
  angle += 0.1;
  radius += growth;
  const double reach = every(boss, 2) ? radius : -radius;
  // Twice as wide as it is high: a radius of 50 reaches 100 sideways and 50 up or down.
  move_to(boss, {kTopMiddle.x + 2 * reach * cos(angle), kTopMiddle.y + reach * sin(angle)});
  if (every(boss, 3)) fire(game, {kind_osotama, 7, 10}, at(boss), kDown);
  return radius;
}

void spray_three_ways(Game& game, const Actor& boss, int damage) {
  if (!every(boss, 4)) return;
  fire_ring(game, {kind_osotama, 8, damage}, at(boss), 3, 3.14 * 0.03 * boss.t_tim);
}

void launch_small_ufos(Game& game, const Actor& boss) {
  for (int k = 0; k < 8; ++k) release(game, teki_ufo, along(at(boss), qp * k, 24), ep + qp * k, 2);
}

void bounce_in_box(Actor& boss) {
  drift(boss);
  rebound(boss.t_x, boss.t_xx, chip, yoko - chip);
  // Read before `rebound`, which may change t_y.
  const bool too_high = boss.t_y < 96;
  rebound(boss.t_y, boss.t_yy, 96, 160);
  if (too_high) boss.t_y = 95;  // the ceiling gives by a pixel
}

void fire_up_on_next_side(Game& game, Actor& boss, int damage) {
  double& to_the_right = boss.t_A;
  fire(game, {kind_hanetama, 8, damage}, at(boss), kUp + (flip(to_the_right) ? 0.3 : -0.3));
}

}  // namespace vostrel
