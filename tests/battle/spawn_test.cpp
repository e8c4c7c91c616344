/*
 * Checks how spawning scales enemies and shots with the stage, what a full pool does, and how a
 * bow with beans fills the projectile pool.
 */
#include "battle/spawn.h"

#include <gtest/gtest.h>

#include "core/bows.h"
#include "support/headless.h"

namespace vostrel {
namespace {

TEST(Spawn, TheStageToughensEnemiesAndTheirShotsButNotArrows) {
  const struct {
    int stage;
    bool boss_rush;
    int hit_points;
    int shot;
  } cases[] = {
      {1, false, 22, 5}, {30, false, 889, 20}, {46, false, 3032, 28}, {46, true, 703032, 28}};
  for (const auto& [stage, boss_rush, hit_points, shot] : cases) {
    Headless host;
    Game& game = host.game();
    game.battle = {.genstage = stage, .stagetim = 500, .zakobossflg = boss_rush};
    callteki(game, teki_ankou, 0, 0);
    calltama(game, kind_tama, 0, 0, 0, 0, 0, 5);
    calltama(game, kind_hibasira, 0, 0, 0, 0, 0, 5);
    EXPECT_EQ(game.teki[0].t_hpmax, hit_points);
    EXPECT_EQ(game.tama[0].t_damage, shot);
    EXPECT_EQ(game.tama[1].t_damage, 5);
  }
}

TEST(Spawn, AFullPoolDropsTheRequestUntilARecordIsFreed) {
  Headless host;
  Game& game = host.game();
  for (int i = 0; i < teki_kazu; ++i) callteki(game, teki_ankou, 0, 0);
  callteki(game, teki_tako, 0, 0);
  // A dropped request must not enter the kind in `zukanflg` either; that waits for a real spawn,
  // here in the freed record 5.
  EXPECT_FALSE(game.s.zukanflg[teki_tako]);
  tekicleaner(game.teki[5]);
  callteki(game, teki_tako, 0, 0);
  EXPECT_EQ(game.teki[5].t_kind, teki_tako);
  EXPECT_TRUE(game.s.zukanflg[teki_tako]);
}

TEST(Spawn, BeansGoIntoThePoolBeforeTheirArrowAndFollowIt) {
  Headless host;
  Game& game = host.game();
  callyumi(game.s, 0, yumikind_mame);
  equipped_bow(game.s)[yumi_mame] = 2;
  game.pull = {.hikisa = 50, .yumidame = 19};
  callyaya(game, -1, -2);
  // Two beans take records 0 and 1, so the arrow is in 2. The second bean waits 8 frames.
  EXPECT_EQ(game.tama[1].t_tim, -8);
  EXPECT_EQ(game.tama[1].t_damage, 3);
  EXPECT_DOUBLE_EQ(game.tama[1].t_speed, 24);
  EXPECT_EQ(game.tama[2].t_kind, kind_ya);
  EXPECT_DOUBLE_EQ(game.tama[2].t_speed, 27);
}

}  // namespace
}  // namespace vostrel
