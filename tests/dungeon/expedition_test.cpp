/*
 * Plays whole dungeons on a headless game, from starting the stage to being back at the menu. Each
 * test steers the outcome with the hit points and bow damage it gives adventurer(), lets
 * explore_dungeon() play, then checks what stays in the save. After a win, leave_shrine() taps
 * through the movie back to the menu, where the next stage starts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/bows.h"
#include "support/errands.h"
#include "support/explorer.h"

namespace vostrel {
namespace {

Save adventurer(int hit_points, int damage) {
  Save save = started_save();
  save.stagedispflg.fill(true);
  save.jhpmax = hit_points;
  save.jkane = 80000;
  Bow& bow = equipped_bow(save);
  bow[yumi_dmg_min] = bow[yumi_dmg_max] = damage;
  bow[yumi_kakusan] = 5;
  return save;
}

void leave_shrine(Headless& host) {
  host.step_to(phase_movie, 30);
  EXPECT_EQ(host.game().scene.moviephase, moviephase_denju);
  // The limit of 1000 taps keeps a movie that never ends from hanging the test.
  for (int taps = 0; taps < 1000 && !host.game().transition.transflg; ++taps) host.tap(280, 278);
  host.step_to(phase_menu, 30);
}

TEST(Expedition, EachDungeonLeadsFromItsCardPastItsBossToItsShrine) {
  Headless host;
  const Game& game = host.game();
  host.start_at_home(adventurer(1500, 500));
  // One game runs through all four stages, so what the party gains carries over, and the totals
  // after the loop cover the whole journey.
  for (const auto& [stage, move] : {std::pair{12, hissatu_hibasira},
                                    {23, hissatu_mukuri},
                                    {33, hissatu_laser},
                                    {40, hissatu_oikake}}) {
    SCOPED_TRACE(stage);
    EXPECT_FALSE(game.s.jhissatuoboe[move]);
    start_stage(host, stage);
    ASSERT_EQ(explore_dungeon(host), Expedition::kReachedShrine);
    const Fight& last = game.dungeon.fight;
    const auto is_boss = [](const BattleUnit& unit) { return unit.dbbanme >= 13; };
    EXPECT_EQ(std::any_of(last.dbunit.begin(), last.dbunit.end(), is_boss), stage != 12);
    leave_shrine(host);
    EXPECT_TRUE(game.s.jhissatuoboe[move]);
    EXPECT_TRUE(game.s.stageclearflg[stage]);
  }
  EXPECT_EQ(std::count(game.s.devtflg.begin(), game.s.devtflg.end(), true), 13);
  EXPECT_GE(std::min(game.s.dbnakama[1].dblv, game.s.dbnakama[2].dblv), 5);
}

TEST(Expedition, DefeatSendsTheRabbitHomeKnockedDown) {
  Headless host;
  const Game& game = host.game();
  host.start_at_home(adventurer(30, 5));
  start_stage(host, 40);
  EXPECT_EQ(explore_dungeon(host, 0), Expedition::kDefeated);
  host.step_to(phase_menu, 30);
  EXPECT_EQ(game.rabbit.makeflg, kLying);
  // 30 is the jhpmax given above: after a defeat the rabbit has full health and all its money.
  EXPECT_EQ(game.rabbit.jhp, 30);
  EXPECT_EQ(game.s.jkane, 80000);
  EXPECT_FALSE(game.s.stageclearflg[40]);
  EXPECT_FALSE(host.audio.playing(bgm_sentau));
}

}  // namespace
}  // namespace vostrel
