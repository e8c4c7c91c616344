/*
 * Plays battles from start to finish through simulated touches and frame steps, then checks the
 * texts shown, the sounds started, the stored record and the phase that follows. In the fixture,
 * begin has to run first, because it loads the record, enters the stage and steps until the battle
 * phase. After that a test either fights with the finger or empties the enemy slots so that the
 * stage clock runs undisturbed. The final test makes a new host for each case, since each starts
 * from a different record.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "support/errands.h"

namespace vostrel {
namespace {

class BattleDriver : public testing::Test {
 protected:
  void begin(int stage, const Save& save = started_save()) {
    host.start_at_home(save);
    start_stage(host, stage);
    host.step_to(phase_battle);
  }

  // Walks under the first enemy and shoots straight up, so that the arrows come back to hand.
  void shoot_from_below() {
    const auto enemy =
        std::find_if(game.teki.begin(), game.teki.end(), [](const Actor& a) { return a.in_use(); });
    // With no enemy in use the walk is skipped and the shot still goes up from where the rabbit
    // stands. The clamp keeps the tap between 100 and 220: an enemy at 20 with a t_xx of 2 gives
    // 40, which becomes 100.
    if (enemy != game.teki.end())
      host.tap(std::clamp(enemy->t_x + 10 * enemy->t_xx, 100.0, 220.0), 300);
    drag(host, {160, 400}, {160, 460});
  }

  void clear_field() { game.teki = {}; }

  // Runs the script with nobody in the way, up to a tick of its clock.
  void skip_to(int tick) {
    // The comma expression empties the field before it compares the clock, so enemies the script
    // has added are gone whenever the condition is checked.
    host.step_until([&] { return clear_field(), game.battle.stagetim == tick; });
  }

  Headless host;
  Game& game = host.game();
};

TEST_F(BattleDriver, TheFirstStageIsWonByTheFingerAlone) {
  begin(1);
  EXPECT_TRUE(host.reader.shows(u"すてーじ 1"));
  // The limit of 9000 frames ends a fight that is not won, and the assertion after the loop then
  // fails instead of the test hanging.
  while (game.phase == phase_battle && !game.battle.clearflg && host.frames() < 9000) {
    shoot_from_below();
    host.save_frame("stage1-" + std::to_string(game.battle.stagetim / 50));
  }
  ASSERT_TRUE(host.reader.shows(u" かち "));
  const std::int64_t time = game.battle.bossrushtimer;
  host.step_to(phase_menu);

  const Save stored = host.stored_save().value();
  EXPECT_GT(std::accumulate(stored.ninjinexp.begin(), stored.ninjinexp.end(), Amount{0}), 18);
  // The right side is whole-number arithmetic, 370000 / 30 = 12333, so a battle that is really
  // fought must take longer than that.
  EXPECT_GT(time, 370 * 1000 / 30);
  EXPECT_EQ(stored.timeattack[1], time);
  EXPECT_TRUE(stored.stageclearflg[1]);
  EXPECT_EQ(stored.stagedispflg, (PerStage<bool>{false, true, true}));
  EXPECT_EQ(host.audio.started(bgm_okirope), 2);  // it played on into the stage, until the win
}

TEST_F(BattleDriver, StandingStillLosesItAndTheAbductionFollows) {
  begin(1);
  host.step_until([&] { return host.reader.shows(u" まけ "); });
  EXPECT_EQ(host.audio.music, "");
  EXPECT_EQ(host.step_until([&] { return game.transition.transflg; }), 99);
  host.step_to(phase_movie);
  EXPECT_EQ(game.scene.moviephase, moviephase_cattle);
  host.step_to(phase_menu);
  EXPECT_FALSE(host.stored_save().value().stageclearflg[1]);
  EXPECT_EQ(game.rabbit.makeflg, kLying);
}

TEST_F(BattleDriver, AWinInTheFrameOfTheDefeatComesFirst) {
  begin(1);
  skip_to(370);
  // With jhp at zero on tick 370 the defeat sound is not started at all, because the win is
  // handled first.
  game.rabbit.jhp = 0;
  host.step_to(phase_menu);
  EXPECT_EQ(host.audio.started(se_make), 0);
}

TEST_F(BattleDriver, AWinAfterTheDefeatCountsButTheCarrotIsStillTaken) {
  begin(1);
  // One tick earlier than in the test above, so the defeat registers before the win. The stage
  // still counts as cleared, but the movie phase comes before the menu.
  skip_to(369);
  game.rabbit.jhp = 0;
  host.step(2);
  EXPECT_TRUE(host.reader.shows(u"かち?"));
  host.step_to(phase_movie);
  EXPECT_TRUE(game.s.stageclearflg[1]);
}

TEST_F(BattleDriver, OnlyABetterTimeIsKeptAndBlinks) {
  // The emptied stage ends at 12300. A best of 1000 stands, and the time shows in all 26 frames; a
  // best of 99000 is replaced, and the blinking time shows in 10 of them.
  for (const auto& [best, frames_shown] : {std::pair{1000, 26}, {99000, 10}}) {
    Save save = started_save();
    save.stageclearflg[1] = true;
    save.timeattack[1] = best;
    Headless run;
    run.start_at_home(save);
    run.jump_to_stage(1);
    run.step_until([&] { return run.game().teki = {}, run.game().battle.clearflg; });
    int shown = 0;
    for (int frame = 0; frame < 26; ++frame) {
      run.step();
      shown += run.reader.shows(u"じかん 12.30") ? 1 : 0;
    }
    EXPECT_EQ(shown, frames_shown);
    run.step_to(phase_menu);
    EXPECT_EQ(run.game().s.timeattack[1], std::min(best, 12300));
  }
}

}  // namespace
}  // namespace vostrel
