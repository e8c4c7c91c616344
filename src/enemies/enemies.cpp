/*
 * Gives each enemy in use one turn per call. The kind picks a pair of handlers from a table, and
 * the hit points left decide which of the two runs. A handler moves and draws its enemy and may
 * free the record, so the loop checks again before it counts the frame and draws the small bar.
 */
#include "enemies/enemies.h"

#include <array>

#include "battle/boss_gauge.h"
#include "enemies/behaviours.h"
#include "enemies/deaths.h"

namespace vostrel {
namespace {

constexpr Cell kSmallBarFrame{buf_tama, 288, 192, 48, 4};
constexpr Cell kSmallBarFill{buf_tama, 288, 196, 48, 4};

// The kind is the index, so a new kind needs its entry at the matching place. The entry for kind 0
// holds null pointers, and so no record in use may have that kind when its turn comes.
struct Behaviour {
  void (*alive)(Game&, Actor&);
  void (*killed)(Game&, Actor&);  // runs instead when its turn finds it without hit points
};

// By EnemyKind.
constexpr std::array<Behaviour, teki_boss_king + 1> kBehaviours{{
    {},
    {run_anglerfish, die},
    {run_yellow_anglerfish, die},
    {run_pentagon, blow_up},
    {run_crab_bat, die},
    {run_thunder_crab_bat, die},
    {run_eringi, die},
    {run_ufo, die},
    {run_thunder_cloud, die},
    {run_bomb, kill_bomb},
    {run_fluff, kill_fluff},
    {run_fluff, kill_fluff},
    {run_fluff, kill_fluff},
    {run_fish, die},
    {run_missile_fish, die},
    {run_octopus, die},
    {run_shield, kill_shield},
    {run_grapes, die},
    {run_heal_unit, blow_up},
    {run_leaf, blow_up},
    {run_cat_alien, blow_up},
    {run_boss_ankou, fall},
    {run_boss_tako, fall},
    {run_boss_kani, fall},
    {run_boss_yagi, fall},
    {run_boss_rahura, fall},
    {run_boss_morino, fall},
    {run_boss_kinoko, fall_in_flames},
    {run_boss_ufo, fall_grandly},
    {run_boss_macho, fall_in_flames},
    {run_boss_denkimanju, fall_in_flames},
    {run_boss_taketonbo, fall_in_flames},
    {run_boss_sensya, fall_in_flames},
    {run_boss_rahuresia, fall_in_flames},
    {run_boss_strong, fall},
    {run_boss_misslemanju, fall},
    {run_boss_king, run_boss_king},  // losing its hit points only changes its form
}};

void draw_small_bar(Screen& screen, const Actor& enemy) {
  if (enemy.t_hp <= 0 || enemy.t_hp >= enemy.t_hpmax) return;
  pos(screen, enemy.t_x - hchip, enemy.t_y + kEnemyKinds[enemy.t_kind].sizelist);
  gcopy(screen, kSmallBarFrame);
  const double full_width = kSmallBarFill.w;
  // The fill shrinks from the right: 25 of 100 hit points leave 12 of its 48 pixels.
  gcopy(screen, kSmallBarFill.with_width(cut(full_width * enemy.t_hp / enemy.t_hpmax)));
}

}  // namespace

void tekidisp(Game& game) {
  for (Actor& enemy : game.teki) {
    if (!enemy.in_use()) continue;
    // The gauge is drawn before the handler, so it shows the hit points with which the boss began
    // its turn.
    if (is_boss(enemy.t_kind)) bossgauge(game, enemy.t_hp, enemy.t_hpmax);
    const Behaviour& behaviour = kBehaviours[enemy.t_kind];
    (enemy.t_hp > 0 ? behaviour.alive : behaviour.killed)(game, enemy);
    if (!enemy.in_use()) continue;
    // Counting after the handler lets a new enemy see 0 on its first turn, which several kinds use
    // to set themselves up.
    ++enemy.t_tim;
    draw_small_bar(game.screen, enemy);
  }
}

}  // namespace vostrel
