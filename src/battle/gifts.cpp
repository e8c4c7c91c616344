// The projectiles that bring something: fertiliser to a carrot, health to an enemy, a bow to view.
#include <algorithm>

#include "battle/enemy_kinds.h"
#include "battle/motion.h"
#include "battle/projectile_pass.h"
#include "battle/spawn.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Cell kPellet{buf_tama, 0, 352, 32, 32};
constexpr Cell kHealShot{buf_tama, 64, 160, 32, 32};
constexpr Cell kChest{buf_boss, 0, 768, 96, 96};
constexpr Cell kChestGlow{buf_boss, 0, 864, 80, 80};
constexpr int kChestOpen = 3;

// Starts from carrot 0, so the result is a valid index. The comparison is strict, so of two
// carrots equally far away the lower index wins.
int nearest_carrot(double x) {
  int nearest = 0;
  for (int i = 1; i < ninjinkazu; ++i) {
    if (std::abs(ninjinx[i] - x) < std::abs(ninjinx[nearest] - x)) nearest = i;
  }
  return nearest;
}

// Returns kEnds so that a routine can leave a puff of smoke and finish in one statement.
Fate vanish(Game& game, const Actor& gift) {
  callefe(game, kind_hiryokemuri, gift.t_x, gift.t_y);
  return kEnds;
}

// It raises dust until it has stopped, and then it opens.
void slide(Game& game, Actor& chest) {
  // run_chest adds gravity before it calls this, so the height and the fall speed have to be reset
  // here on each call or the chest would sink.
  chest.t_y = jimen - chip;
  chest.t_yy = 0;
  chest.t_xx *= 0.9;
  // Friction takes a tenth of the speed a frame: a chest sliding at 1 pixel a frame drops below
  // 0.1 after 22 frames. From then on the lid pictures advance and stop at kChestOpen.
  if (std::abs(chest.t_xx) < 0.1) {
    if (tick(chest.t_anis, 4)) chest.t_ani = std::min(chest.t_ani + 1, kChestOpen);
    return;
  }
  const double x = chest.t_x + rnd(game, 96) - 48;
  const double angle = 0.01 * rnd(game, 628);
  callefe(game, kind_kemuri, x, jimen, 0, angle, 0.1 * rnd(game, 20));
}

// t_r runs from 0 to about 3.14 in some twenty frames, which takes the scale smoothly from 0 to 1.
// Halfway, at 1.57, the bow is half size and 24 pixels up.
void show_bow(Game& game, Actor& chest) {
  double& glow = chest.t_B;
  if (chest.t_r < 3.14) chest.t_r += 0.5 * 0.314;
  glow += 0.25;
  if (glow > 3) glow = 0;
  const double scale = 0.5 - 0.5 * cos(chest.t_r);
  // The glow comes first in the list, so the bow is drawn over it.
  for (const Cell& cell : {kChestGlow.frame(cut(glow)), bow_icon(chest.t_tim)}) {
    draw_scaled(game.screen, cell, chest.t_x - 16, chest.t_y - 48 * scale, scale);
  }
  if (game.rabbit.takaraflg >= kTreasureLost) {
    // draw_figure picks the rabbit's face by takaraflg, so this also chooses its expression.
    game.rabbit.takaraflg = kTreasureNotice;
    print(game.screen, u"これいじょうもてないと\n   きたもんだ   ", 94, 142, kBoxedText);
  }
}

}  // namespace

// Gravity and a sideways pull of 0.2 a frame bring the pellet to whichever carrot is nearest at
// the moment. The gap is measured before the move, the height after it.
Fate run_fertiliser(Pass& pass, Actor& pellet) {
  Game& game = pass.game;
  if (pellet.t_tim == 0) launch(pellet);
  const int carrot = nearest_carrot(pellet.t_x);
  const double gap = ninjinx[carrot] - pellet.t_x;
  if (gap != 0) pellet.t_xx += gap > 0 ? 0.2 : -0.2;
  pellet.t_yy += 0.5;
  drift(pellet);
  animate(pellet, 1, 4);
  draw_on(game.screen, pellet, kPellet.frame(pellet.t_ani));
  rebound(pellet.t_x, pellet.t_xx, 0, yoko);
  if (pellet.t_y >= jimen) {
    pellet.t_y = jimen;
    pellet.t_yy *= -0.5;
  }
  if (std::abs(gap) >= 18 || pellet.t_y <= 293) return kLives;
  pass.sound(pellet, se_popin);
  game.s.ninjinexp[carrot] += cut(pellet.t_damage);
  return vanish(game, pellet);
}

Fate run_heal_shot(Pass& pass, Actor& shot) {
  Game& game = pass.game;
  pass.launch_sound(shot, se_tekihassya2);
  // Index 0 is a real enemy, so having no target needs its own value.
  if (shot.t_tim == 0) shot.t_tage = kNoTarget;
  if (shot.t_tim > 100) return vanish(game, shot);
  if (const int nearest = nearest_enemy(game, shot, teki_healunit); nearest != kNoTarget) {
    shot.t_tage = nearest;
  } else {
    // With the pass adding one more, the count grows by 11 a frame: a shot that starts at 0 and
    // finds nobody vanishes on its eleventh call.
    shot.t_tim += 10;  // with nobody to heal it soon gives up
  }
  if (shot.t_tage != kNoTarget) {
    Actor& patient = game.teki[shot.t_tage];
    if (patient.t_hp <= 0) return vanish(game, shot);
    accelerate(shot, bearing(shot, patient.t_x, patient.t_y), 0.5);
    if (distance(shot, patient.t_x, patient.t_y) < kEnemyKinds[patient.t_kind].sizelist) {
      const int amount = cut(shot.t_damage);
      patient.t_hp = std::min(patient.t_hp + amount, patient.t_hpmax);
      vanish(game, shot);
      callnum(game, amount, shot.t_x, shot.t_y, /*heal=*/true);
      return kEnds;
    }
  }
  drift(shot);
  animate(shot, 1, 2);
  draw_on(game.screen, shot, kHealShot.frame(shot.t_ani));
  return kLives;
}

// The chest is only for show: its bow went into the bag when the boss fell.
Fate run_chest(Pass& pass, Actor& chest) {
  Game& game = pass.game;
  // t_tim holds the bow's kind here, so t_ai marks the first frame instead.
  if (chest.t_ai == 0) {
    chest.t_ai = 1;
    // Must come before t_r is cleared, because launch reads it as the heading.
    launch(chest);
    chest.t_r = 0;  // from now on, how far the bow has risen
    pass.sound(chest, se_hyun);
  }
  drift(chest);
  chest.t_yy += 1;
  rebound(chest.t_x, chest.t_xx, chip, yoko - chip);
  if (chest.t_y >= jimen - chip) slide(game, chest);
  draw_on(game.screen, chest, kChest.frame(chest.t_ani));
  if (chest.t_ani == kChestOpen) show_bow(game, chest);
  // No path ends the chest, so it stays in the pool until something else clears it.
  return kLives;
}

}  // namespace vostrel
