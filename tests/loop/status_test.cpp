/*
 * Sets experience, money or health directly, steps the game and checks how the displayed counters,
 * levels and sounds follow.
 */
#include <gtest/gtest.h>

#include "support/headless.h"

namespace vostrel {
namespace {

class StatusDisplay : public testing::Test {
 protected:
  StatusDisplay() { host.start_at_home(); }

  Headless host;
  Game& game = host.game();
};

TEST_F(StatusDisplay, ALevelComesWhenTheRollingCounterReachesIt) {
  // The level waits for the displayed counter, then takes its threshold of 100 off, which leaves
  // 150, and fills the health up to its new maximum.
  game.s.jexp = 250;
  game.rabbit.jhp = 1;
  EXPECT_EQ(host.step_until([&] { return game.s.jhpmax == 40; }), 8);
  EXPECT_EQ(game.status.jexphyouji, 4);
  EXPECT_EQ(game.s.jexp, 150);
  EXPECT_EQ(game.s.jexpmax, 133);
  EXPECT_EQ(game.rabbit.jhp, 40);
}

TEST_F(StatusDisplay, TheFortyNinthLevelReachesBothCaps) {
  int levels = 0;
  Amount last_threshold = 0;
  for (; game.s.jhpmax < 99999 && levels < 60; ++levels) {
    // Assigned from the right, so counter and experience both meet the threshold and a single step
    // brings the level. The limit of 60 ends the loop if the cap is never reached.
    last_threshold = game.status.jexphyouji = game.s.jexp = game.s.jexpmax;
    host.step();
  }
  EXPECT_EQ(levels, 49);
  EXPECT_EQ(last_threshold, 87130098);
  host.step(300);
  EXPECT_EQ(game.s.jhpmax, 99999);
  EXPECT_EQ(game.s.jexpmax, kExperienceCap);
  EXPECT_EQ(game.status.jexphyouji, kExperienceCap);
}

TEST_F(StatusDisplay, MoneyRollsBothWaysAndRunsOverToItsCap) {
  for (const auto& [money, shown] :
       {std::pair<Amount, Amount>{-1, themax}, {7, 7}, {2 * themax, themax}}) {
    game.s.jkane = money;
    host.step(400);
    EXPECT_EQ(game.status.jkanehyouji, shown);
  }
}

TEST_F(StatusDisplay, TheHurtSoundPlaysAtMostEverySecondFrame) {
  for (int i = 0; i < 4; ++i) {
    --game.rabbit.jhp;
    host.step();
  }
  EXPECT_EQ(host.audio.started(se_damage), 2);
}

}  // namespace
}  // namespace vostrel
