#pragma once

#include <array>

#include "battle/enemy_kinds.h"
#include "battle/motion.h"
#include "battle/spawn.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/sound.h"

// The words in which every enemy's behaviour is written, on top of battle/motion.h.
namespace vostrel {

constexpr double kDown = 1.57;
constexpr double kUp = -1.57;
constexpr std::array kDiagonals{-3 * qp, -qp, qp, 3 * qp};
constexpr int kLeft = -1;
constexpr int kRight = 1;

struct Point {
  double x = 0;
  double y = 0;
};

// The enemy's centre, or a spot on its picture such as a muzzle.
inline Point at(const Actor& enemy, double dx = 0, double dy = 0) {
  return {enemy.t_x + dx, enemy.t_y + dy};
}

// The point that lies so far from another in a direction.
inline Point along(Point from, double angle, double pixels) {
  return {from.x + cos(angle) * pixels, from.y + sin(angle) * pixels};
}

inline double distance(const Actor& enemy, Point to) { return distance(enemy, to.x, to.y); }
inline double bearing(const Actor& enemy, Point to) { return bearing(enemy, to.x, to.y); }
inline Point rabbit_centre(const Game& game) { return {static_cast<double>(game.rabbit.jx), jy}; }

// The angle from a point to the rabbit.
inline double aim(const Game& game, Point from) {
  return atan(jy - from.y, game.rabbit.jx - from.x);
}

// States. The pass raises `t_tim` after every frame, so a state whose step comes later in the frame
// of the switch first sees 0, and one that has to wait for the next frame first sees 1.

inline void enter(Actor& enemy, int state) {
  enemy.t_ai = state;
  enemy.t_tim = 0;
}

// Switches state once the clock has passed `frames`, and says whether it did.
inline bool enter_after(Actor& enemy, int frames, int state) {
  if (enemy.t_tim <= frames) return false;
  enter(enemy, state);
  return true;
}

inline bool every(const Actor& enemy, int frames) { return enemy.t_tim % frames == 0; }

// Turns a work slot from 0 to 1 or back, and says whether it is now 1.
inline bool flip(double& toggle) {
  toggle = 1 - toggle;
  return toggle == 1;
}

// Moving.

// The point that it is making for. The kinds that have one give their first two work slots to it.
inline Point target(const Actor& enemy) { return {enemy.t_A, enemy.t_B}; }
inline void set_target(Actor& enemy, Point point) {
  enemy.t_A = point.x;
  enemy.t_B = point.y;
}

void move_to(Actor& enemy, Point point);
// Goes straight for a point, landing on it when it is near enough. Returns how far away it was.
double step_toward(Actor& enemy, Point point, double pixels);
// Covers a share of the way to a point.
void ease_toward(Actor& enemy, Point point, double share);
// Covers a share of the turn to an angle, the shorter way round.
void steer(Actor& enemy, double angle, double share);
void face_motion(Actor& enemy);

// Attacking.

struct Shot {
  ProjectileKind kind;
  double speed;
  int damage;  // before the stage adds its own
};

void fire(Game& game, const Shot& shot, Point from, double angle = 0);
void fire_at_rabbit(Game& game, const Shot& shot, Point from);
// So many shots spread evenly over a whole turn.
void fire_ring(Game& game, const Shot& shot, Point from, int count, double first_angle);
void release(Game& game, EnemyKind minion, Point from, double angle, double speed);
// Hurts the rabbit with a body or a blast. The caller tests reach and invulnerability.
void contact_hit(Game& game, int damage);
// The harm done by a body, which grows with the stage.
int body_damage(const Game& game, int base);

// Showing.

void flash(Game& game, Point muzzle);
void smoke(Game& game, Point from, double angle = 0, double speed = 0);
void explode(Game& game, Point from, int delay = 0, double angle = 0, double speed = 0);
// The present picture, for the kinds that look as they do in the encyclopedia.
inline Cell picture(const Actor& enemy) {
  return kEnemyKinds[enemy.t_kind].tekigazopos.frame(enemy.t_ani);
}

}  // namespace vostrel
