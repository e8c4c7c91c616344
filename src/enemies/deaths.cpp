/*
 * Turns a killed enemy into what it leaves behind. Ordinary kinds go through die_as, which throws
 * a body and drops a pellet; bosses go through fall_as, which throws a laden body, rolls for
 * treasure and sweeps the field. Both read the position, velocity and kind from the record, so it
 * is freed only after those steps.
 */
#include "enemies/deaths.h"

#include "battle/treasure.h"
#include "core/bows.h"

namespace vostrel {
namespace {

constexpr double tobichi = 0.75;  // the share of the killing shot's velocity that a body takes

int worth(const Game& game, const Actor& enemy) {
  return cut(kEnemyKinds[enemy.t_kind].hiryolist * bonus_factor(game.s, yumi_hiryobonus));
}

void throw_body(Game& game, const Actor& enemy, const Cell& body, int facing, int hiryo) {
  callbody(game, body, enemy.t_x, enemy.t_y, enemy.t_xx * tobichi, enemy.t_yy * tobichi, facing,
           hiryo);
}

const Cell& first_picture(const Actor& enemy) { return kEnemyKinds[enemy.t_kind].tekigazopos; }

}  // namespace

void drop_pellet(Game& game, const Actor& enemy) {
  scatter_fertiliser(game, enemy.t_x, enemy.t_y, 5, worth(game, enemy));
}

// The body carries no fertiliser because the pellet pays the whole worth; loading both would pay
// twice.
void die_as(Game& game, Actor& enemy, const Cell& body, int facing) {
  // A minion that is shot before its first frame has no facing yet.
  throw_body(game, enemy, body, facing == 0 ? kRight : facing, 0);
  drop_pellet(game, enemy);
  tekicleaner(enemy);
}

void die(Game& game, Actor& enemy) { die_as(game, enemy, first_picture(enemy), enemy.t_muki); }

void blow_up(Game& game, Actor& enemy) {
  explode(game, at(enemy));
  die_as(game, enemy, first_picture(enemy), kRight);
}

void explosion_ring(Game& game, Point centre, double bulge) {
  for (int k = 0; k < 16; ++k) {
    const double angle = 6.28 / 16 * k;
    // Since y grows downward, sine is positive for the lower half. With a bulge of 4, the one at
    // 1.57 leaves at 20 and the one opposite at 12.
    explode(game, centre, 0, angle, 16 + bulge * sin(angle));
  }
}

void fall_as(Game& game, Actor& boss, const Cell& body) {
  throw_body(game, boss, body, kRight, worth(game, boss));
  takara(game, boss);
  tekicleaner(boss);
  tekizenmetu(game);
}

void fall(Game& game, Actor& boss) { fall_as(game, boss, first_picture(boss)); }

void fall_in_flames(Game& game, Actor& boss) {
  explosion_ring(game, at(boss), 0);
  fall(game, boss);
}

void fall_grandly(Game& game, Actor& boss) {
  explosion_ring(game, at(boss), kGrandBulge);
  fall(game, boss);
}

void tekizenmetu(Game& game) {
  for (Actor& enemy : game.teki) {
    // Other bosses are spared, so a boss's fall ends only the ordinary kinds.
    if (is_boss(enemy.t_kind) || enemy.t_hp <= 0) continue;
    explode(game, at(enemy));
    tekicleaner(enemy);
  }
}

}  // namespace vostrel
