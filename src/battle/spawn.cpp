/*
 * Creates enemies, projectiles and effects by filling records in the fixed pools of Game. Every
 * spawner ends in place, which claims a free record and writes its kind, position, age, heading
 * and speed; the caller then adds what its sort needs, such as hit points or damage. A full pool
 * yields null, so the extra fields are written after a check.
 */
#include "battle/spawn.h"

#include <cmath>
#include <span>

#include "battle/enemy_kinds.h"
#include "battle/motion.h"
#include "core/bows.h"
#include "core/numbers.h"
#include "core/sound.h"

namespace vostrel {
namespace {

// Null when the pool is full.
Actor* place(std::span<Actor> pool, int kind, double x, double y, int tim = 0, double r = 0,
             double speed = 0) {
  // Only the six fields below are written; anything else in the record keeps the value it had.
  for (Actor& actor : pool) {
    if (actor.in_use()) continue;
    actor.t_kind = kind;
    actor.t_x = x;
    actor.t_y = y;
    actor.t_tim = tim;
    actor.t_r = r;
    actor.t_speed = speed;
    return &actor;
  }
  return nullptr;
}

// Stage 10 adds 20 + 30 = 50 and stage 20 adds 40 + 240 = 280. With zakobossflg set, the bonus
// also grows with the time spent in the stage.
int extra_hit_points(const Battle& battle) {
  const double g = battle.genstage;
  const int rush = battle.zakobossflg ? 200000 + 1000 * battle.stagetim : 0;
  return cut(2 * g + 0.03 * g * g * g) + rush;
}

void callya(Game& game, double r, int tim) {
  const Pull& pull = game.pull;
  const double speed = pull.hikisa * 0.45 * speed_factor(game.s);
  Actor* arrow = place(game.tama, kind_ya, game.rabbit.jx, jy + 10, tim, r, speed);
  if (arrow == nullptr) return;
  arrow->t_damage = pull.yumidame;
  arrow->t_hane = equipped_bow(game.s)[yumi_haneru];
  arrow->t_kantu = equipped_bow(game.s)[yumi_kantu];
  arrow->t_hissatu = pull.derujhissatu;
  arrow->t_tage = kNoTarget;
}

}  // namespace

void callteki(Game& game, EnemyKind kind, double x, double y, int tim, double r, double speed) {
  Actor* enemy = place(game.teki, kind, x, y, tim, r, speed);
  if (enemy == nullptr) return;
  // Comes after the null check, so an enemy that found no room is not recorded.
  game.s.zukanflg[kind] = true;
  enemy->t_hp = enemy->t_hpmax = kEnemyKinds[kind].hplist + extra_hit_points(game.battle);
}

void calltama(Game& game, ProjectileKind kind, double x, double y, int tim, double r, double speed,
              int damage) {
  Actor* projectile = place(game.tama, kind, x, y, tim, r, speed);
  if (projectile == nullptr) return;
  const bool rabbits_own = kind == kind_ya || kind == kind_mame || kind == kind_hibasira;
  projectile->t_damage = static_cast<double>(damage) + (rabbits_own ? 0 : game.battle.genstage / 2);
}

// Beans carry a fifth of the arrow's damage, 10 for an arrow of 50. Their ages are staggered:
// three beans start at -6, -8 and -10. A bow with a bean count of 0 skips the loop.
void callyaya(Game& game, double r, int tim) {
  const Pull& pull = game.pull;
  for (int i = 0; i < equipped_bow(game.s)[yumi_mame]; ++i) {
    calltama(game, kind_mame, game.rabbit.jx, jy, -6 - 2 * i, r,
             pull.hikisa * 0.4 * speed_factor(game.s), cut(0.2 * pull.yumidame));
  }
  callya(game, r, tim);
}

void callefe(Game& game, EffectKind kind, double x, double y, int tim, double r, double speed) {
  place(game.efe, kind, x, y, tim, r, speed);
}

void callnum(Game& game, int num, double x, double y, bool heal) {
  Actor* number = place(game.efe, kind_damagenum, x, y);
  if (number == nullptr) return;
  number->t_damage = num;
  number->t_C = heal ? 1 : 0;
}

void callbody(Game& game, const Cell& cell, double x, double y, double xx, double yy, int muki,
              int hiryo) {
  // Played before a record is sought, so the crash is heard even if the pool is full.
  play(game, se_gasyan);
  Actor* body = place(game.efe, kind_body, x, y);
  if (body == nullptr) return;
  body->t_xx = xx;
  // Forces the body to start upward, whichever sign the caller passed.
  body->t_yy = -std::abs(yy);
  body->t_cell = cell;
  body->t_muki = muki;
  body->t_damage = hiryo;
  if (rnd(game, 8) == 0) body->t_ani = 1;  // one body in eight bounces
}

void scatter_explosion(Game& game, double x, double y, double top_speed, int tim) {
  // Rolled in a statement of its own, which fixes the order of the two random draws; within one
  // argument list C++ would leave it open.
  const double angle = 6.28 * uniform(game);
  callefe(game, kind_baku, x, y, tim, angle, top_speed * uniform(game));
}

void scatter_fertiliser(Game& game, double x, double y, double top_speed, int amount) {
  const double angle = -3.14 + 6.28 * uniform(game);
  calltama(game, kind_hiryo, x, y, 0, angle, top_speed * uniform(game), amount);
}

// yumi_dmg_max is the width of the roll and not its top: 10 and 5 give 10 to 14.
int roll_damage(Game& game) {
  const Bow& bow = equipped_bow(game.s);
  return bow[yumi_dmg_min] + rnd(game, bow[yumi_dmg_max]);
}

}  // namespace vostrel
