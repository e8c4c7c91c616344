// The rabbit's own projectiles: arrows with their four special moves, beans and fire pillars.
//
// An arrow's work slots: t_A it lies, t_B frames spent lying, t_C it is spent, t_D a laser's
// rebounds or a chaser's hits.
#include <algorithm>

#include "battle/enemy_kinds.h"
#include "battle/motion.h"
#include "battle/projectile_pass.h"
#include "battle/projectiles.h"
#include "battle/spawn.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/sound.h"

namespace vostrel {
namespace {

constexpr Cell kArrow{buf_tama, 0, 0, 32, 32};
constexpr Cell kGlow{buf_tama, 416, 96, 32, 32};
constexpr Cell kBean{buf_tama, 320, 160, 16, 16};
constexpr Cell kPillar{buf_tama, 160, 128, 32, 32};
constexpr int kRevived = -1;  // in t_hissatu, beside the special moves

// Whether a stretch from `low` to `high` meets an enemy's hit box, whose middle is at `centre`.
bool overlaps(const Actor& enemy, double centre, double low, double high) {
  // sizelist is half a side and both ends count: a middle at 100 with a reach of 24 meets anything
  // from 76 to 124.
  const int reach = kEnemyKinds[enemy.t_kind].sizelist;
  return centre - reach <= high && low <= centre + reach;
}

// The first enemy whose box holds the projectile, but not the one that it has only just hit.
int enemy_struck(const Game& game, const Actor& projectile) {
  for (int i = 0; i < teki_kazu; ++i) {
    const Actor& enemy = game.teki[i];
    // t_tage alone does not exclude an enemy, since a chaser keeps its quarry there with t_tagetim
    // at 0 and has to be able to hit it.
    if (!enemy.in_use() || (i == projectile.t_tage && projectile.t_tagetim > 0)) continue;
    if (overlaps(enemy, enemy.t_x, projectile.t_x, projectile.t_x) &&
        overlaps(enemy, enemy.t_y, projectile.t_y, projectile.t_y)) {
      return i;
    }
  }
  return kNoTarget;
}

// Shows the harm at (x, y). True if the enemy has no hit points left.
bool wound(Game& game, Actor& enemy, int damage, double x, double y) {
  callefe(game, kind_hit, x, y);
  callnum(game, damage, x, y);
  enemy.t_hp = cut(static_cast<double>(enemy.t_hp) - damage);
  return enemy.t_hp <= 0;
}

// The faster it flies the more it hurts, and the farther it knocks what it kills.
void strike(Game& game, const Actor& projectile, Actor& enemy, double speed, double gauge) {
  game.s.hissatugauge += gauge * bonus_factor(game.s, yumi_histame);
  const int damage = cut(projectile.t_damage * (1 + 0.033 * speed));
  if (wound(game, enemy, damage, projectile.t_x, projectile.t_y)) {
    enemy.t_xx = projectile.t_xx;
    enemy.t_yy = projectile.t_yy;
  }
}

void glitter(Game& game, const Actor& arrow) {
  if (arrow.t_tim % 2 == 0) callefe(game, kind_kirari, arrow.t_x, arrow.t_y);
}

void raise_pillar(Game& game, const Actor& arrow) {
  if (arrow.t_hissatu != hissatu_hibasira) return;
  calltama(game, kind_hibasira, arrow.t_x, jimen, 0, 0, 0, cut(0.3 * arrow.t_damage));
}

// Every arrow there is, even one still waiting its turn, flies to where this one hit.
void revive_arrows(Game& game, Actor& trigger) {
  play(game, se_hassya);
  for (Actor& arrow : game.tama) {
    if (arrow.t_kind != kind_ya) continue;
    // An arrow at jimen would be laid down again by meet_ground, so it starts a pixel higher. Its
    // damage is rolled anew at half strength, but is at least 1.
    if (is_lying(arrow)) {
      arrow.t_y = jimen - 1;
      arrow.t_damage = std::max(roll_damage(game) / 2, 1);
    }
    arrow.t_hissatu = kRevived;
    arrow.t_A = arrow.t_C = 0;
    arrow.t_r = bearing(arrow, trigger.t_x, trigger.t_y);
    arrow.t_speed = hikisamax * 0.6 * speed_factor(game.s);
    // run_arrow leaves an arrow with a negative t_tim alone; 0 ends its wait and has the velocity
    // taken from t_r and t_speed.
    arrow.t_tim = 0;
    launch(arrow);
    callefe(game, kind_laserkemuri, arrow.t_x, arrow.t_y);
  }
  // The loop has marked the trigger as revived as well, so this has to come after it. Setting
  // scopetim holds off another revival until run_revival_mark has counted it down.
  trigger.t_hissatu = hissatu_none;
  game.marks.scopetim = scopetimmax;
  game.marks.scopex = trigger.t_x;
  game.marks.scopey = trigger.t_y;
}

void ricochet(Game& game, Actor& laser) {
  // Both axes are tested before the loop body runs, so a corner counts as two rebounds. Each one
  // clears t_tage, which lets the laser hit the same enemy again at once.
  for (const bool rebounded :
       {rebound(laser.t_x, laser.t_xx, 0, yoko), rebound(laser.t_y, laser.t_yy, 0, jimen)}) {
    if (!rebounded) continue;
    ++laser.t_D;
    laser.t_tage = kNoTarget;
  }
  if (laser.t_D >= 8) laser.t_hissatu = hissatu_none;
  glitter(game, laser);
}

void chase(Game& game, Actor& arrow) {
  if (arrow.t_D > 8) arrow.t_hissatu = hissatu_none;
  if (arrow.t_tage == kNoTarget) {
    // max turns a search without result into slot 0, a valid index. If that slot has no hit
    // points, the chaser heads for (160, 159) on the next frame and then searches again.
    arrow.t_tage = std::max(nearest_enemy(game, arrow), 0);
    arrow.t_tagetim = 0;
    return;
  }
  if (arrow.t_y > jimen) arrow.t_y = jimen - 1;
  arrow.t_y = std::max(arrow.t_y, -16.0);
  const Actor& target = game.teki[arrow.t_tage];
  if (target.t_hp > 0) {
    accelerate(arrow, bearing(arrow, target.t_x, target.t_y), 4);
  } else {
    arrow.t_tage = kNoTarget;
    accelerate(arrow, bearing(arrow, 160, 159), 4);
  }
  if (length(arrow.t_xx, arrow.t_yy) > 32) set_velocity(arrow, arrow.t_r, 32);
  glitter(game, arrow);
}

// Gravity of 1 a frame acts on all but a laser and a chaser, and on those too once their t_hissatu
// is cleared. A spent arrow tumbles in proportion to its sideways speed.
void fly(Game& game, Actor& arrow) {
  if (is_spent(arrow)) arrow.t_r += 0.1 * arrow.t_xx;
  drift(arrow);
  if (arrow.t_hissatu == hissatu_laser) {
    ricochet(game, arrow);
  } else if (arrow.t_hissatu != hissatu_oikake) {
    arrow.t_yy += 1;
  } else if (!is_spent(arrow)) {
    chase(game, arrow);
  }
}

void hit_enemies(Pass& pass, Actor& arrow) {
  Game& game = pass.game;
  // The picture follows the flight. run_arrow does not send a spent arrow here, so that one keeps
  // the tumbling angle from fly.
  arrow.t_r = course(arrow);
  const int struck = enemy_struck(game, arrow);
  if (struck == kNoTarget) return;

  pass.minor_sound(arrow, se_basi);
  const double gauge = arrow.t_hissatu == hissatu_none ? 0.9 : 0.05;
  strike(game, arrow, game.teki[struck], length(arrow.t_xx, arrow.t_yy), gauge);
  arrow.t_tage = struck;
  // run_arrow counts this down before it tests for hits, so 4 spares the enemy for three frames,
  // and the chaser's 3 below for two.
  arrow.t_tagetim = 4;
  if (arrow.t_hissatu == hissatu_mukuri && game.marks.scopetim <= 0) revive_arrows(game, arrow);
  // Piercing comes first: an ordinary arrow with t_kantu 2 and damage 40 goes on with 30, then
  // with 22.5, and is spent on its third hit.
  if (arrow.t_kantu > 0) {
    --arrow.t_kantu;
    arrow.t_damage *= 0.75;
  } else if (arrow.t_hissatu != hissatu_laser && arrow.t_hissatu != hissatu_oikake) {
    spend(arrow);
    arrow.t_xx *= -0.5;
    if (arrow.t_yy > 0) arrow.t_yy *= -0.5;
  }
  if (arrow.t_hissatu == hissatu_oikake) {
    ++arrow.t_D;
    arrow.t_tagetim = 3;
  }
}

void meet_ground(Game& game, Actor& arrow) {
  arrow.t_y = jimen;
  if (arrow.t_hane > 0 && !is_spent(arrow)) {
    callefe(game, kind_kemuri, arrow.t_x, arrow.t_y);
    --arrow.t_hane;
    arrow.t_yy *= -0.8;
    raise_pillar(game, arrow);
    return;
  }
  // A lying arrow stays at jimen and so comes here every frame; the dust and the pillar belong to
  // the landing alone.
  if (!is_lying(arrow)) {
    const double angle = -3.14 + 3.14 * uniform(game);
    callefe(game, kind_kemuri, arrow.t_x, arrow.t_y, 0, angle, 4 + 4 * uniform(game));
    raise_pillar(game, arrow);
  }
  arrow.t_A = 1;
  arrow.t_xx = arrow.t_yy = 0;
}

void draw_in_flight(Screen& screen, const Actor& arrow) {
  if (arrow.t_hissatu > 0) draw_on(screen, arrow, kGlow.frame(arrow.t_tim % 2));
  const Cell picture = kArrow.frame(rad16(arrow.t_r));
  draw_on(screen, arrow, picture);
  // The sides of the screen are joined, so an arrow on its way across shows at both.
  if (arrow.t_x <= 16) draw(screen, picture, arrow.t_x - 16 + yoko, arrow.t_y - 16);
  if (arrow.t_x >= yoko - 16) draw(screen, picture, arrow.t_x - 16 - yoko, arrow.t_y - 16);
}

Fate wait_for_pick_up(Game& game, Actor& arrow) {
  draw(game.screen, kArrow.frame(rad16(arrow.t_r)).with_height(18), arrow.t_x - 16, arrow.t_y - 16);
  const int jx = game.rabbit.jx;
  // The count is tested first, so it goes up whether or not the rabbit is near. An arrow can be
  // picked up from its eleventh frame on the ground.
  if (++arrow.t_B <= 10 || arrow.t_x < jx - hchip || arrow.t_x > jx + hchip) return kLives;
  ++game.rabbit.jya;
  return kEnds;
}

}  // namespace

// Hits are tested before the ground, so an arrow that reaches an enemy and the ground in the same
// frame still wounds. The sides are joined after that and before drawing, which expects t_x
// between 0 and yoko.
Fate run_arrow(Pass& pass, Actor& arrow) {
  Game& game = pass.game;
  pass.launch_sound(arrow, se_hassya);
  if (arrow.t_tim < 0) return kLives;
  if (arrow.t_tim == 0) {
    set_velocity(arrow, arrow.t_r,
                 arrow.t_hissatu == hissatu_oikake ? arrow.t_speed / 4 : arrow.t_speed);
    arrow.t_tage = kNoTarget;
  }
  fly(game, arrow);
  if (arrow.t_tagetim > 0 && --arrow.t_tagetim == 0) arrow.t_tage = kNoTarget;
  if (!is_lying(arrow) && !is_spent(arrow)) hit_enemies(pass, arrow);
  if (arrow.t_y >= jimen && arrow.t_hissatu != hissatu_laser) meet_ground(game, arrow);
  if (arrow.t_x < 0) arrow.t_x += yoko;
  if (arrow.t_x > yoko) arrow.t_x -= yoko;
  if (is_lying(arrow)) return wait_for_pick_up(game, arrow);
  draw_in_flight(game.screen, arrow);
  return kLives;
}

Fate run_bean(Pass& pass, Actor& bean) {
  Game& game = pass.game;
  pass.launch_sound(bean, se_missle);
  if (bean.t_tim < -1) return kLives;  // it moves off a frame before its sound
  advance(bean, bean.t_r, bean.t_speed);
  if (bean.t_x < -16 || bean.t_y < -16 || bean.t_x > yoko + 16) return kEnds;
  if (bean.t_y > jimen - 4) {
    bean.t_y = jimen - 4;
    // Negating the sine mirrors the heading, so a bean falling at an angle of 0.5 rises at -0.5.
    bean.t_r = atan(-sin(bean.t_r), cos(bean.t_r));
  }
  animate(bean, 3, 2);
  draw_on(game.screen, bean, kBean.frame(bean.t_ani));
  launch(bean);

  const int struck = enemy_struck(game, bean);
  if (struck == kNoTarget) return kLives;
  pass.sound(bean, se_basi);
  strike(game, bean, game.teki[struck], bean.t_speed, 0.03);
  return kEnds;
}

Fate run_fire_pillar(Pass& pass, Actor& pillar) {
  Game& game = pass.game;
  const int t = pillar.t_tim;
  double& fade = pillar.t_A;
  if (t == 0) pass.minor_sound(pillar, se_kaminariotosi);
  // It stretches to 32 * t * t high while its middle climbs 15 * t * t, which keeps the foot near
  // the ground: at t = 2 it is 128 high, its middle 60 above jimen and its foot 4 below.
  draw_turned(game.screen, kPillar, pillar.t_x, jimen - 15 * t * t, 0, 1 - fade, t * t);
  if (t > 8) fade += 0.1;
  // Five blows, at t = 6, 8, 10, 12 and 14. Only x is compared, so an enemy at any height in the
  // column is hurt.
  if (t >= 6 && t <= 14 && t % 2 == 0) {
    for (Actor& enemy : game.teki) {
      if (!enemy.in_use() || !overlaps(enemy, enemy.t_x, pillar.t_x - 8, pillar.t_x + 8)) continue;
      pass.minor_sound(pillar, se_bo);
      if (wound(game, enemy, cut(pillar.t_damage), enemy.t_x, enemy.t_y)) {
        enemy.t_xx = 32 * uniform(game) - 16;
        enemy.t_yy = -32;
      }
    }
  }
  return fade >= 1 ? kEnds : kLives;
}

}  // namespace vostrel
