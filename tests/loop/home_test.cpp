/*
 * Tests the home screen: arriving there, walking up to the machine, getting a knocked-down rabbit
 * up, the carrot code and the harvest. The host loads a record and steps to the home screen, and
 * the tests then walk and tap like a player. They compare positions on both sides of a limit, such
 * as 270 and 271 for the machine, to pin it to one pixel. Results are read from the live game, the
 * texts on screen and the stored record.
 */
#include <gtest/gtest.h>

#include "core/bows.h"
#include "support/errands.h"

namespace vostrel {
namespace {

// A record whose first carrot has just ripened and whose second has not quite.
Save garden_save() {
  Save save = started_save();
  // The two front carrots are one level apart, 8 against 7, which puts the limit of ripeness
  // between them.
  save.ninjinlv = {8, 7, 1, 1};
  save.ninjinexp = {74, 59, 0, 0};
  save.ninjinexpmax = {91, 74, 5, 5};
  return save;
}

TEST(Home, ArrivalRefillsTheRabbitWritesTheRecordAndDropsTheMachine) {
  Headless host;
  Game& game = host.game();
  host.start_at_home();
  equipped_bow(game.s)[yumi_honsu] = 3;
  // These values all differ from the expected arrival state, so a field that was not reset would
  // show. The three extra arrows of the bow make the refill 13.
  game.rabbit = {.jx = 20, .jxmoku = 30, .jmuki = -1, .jhp = 1, .jya = 0};
  game.bg = bg_forest;
  game.phase = phase_menu_init;
  // The draws cover the lowest, a middle and the highest kind: 2 plus the whole part of eight
  // times the draw gives 2, 6 and 9.
  host.system.next_randoms = {0, 0.5, 0.999};
  EXPECT_EQ(host.step_until([&] { return host.audio.started(se_gatyakon) == 1; }), 64);
  EXPECT_EQ(game.home.jihanlineup, (std::array{2, 6, 9}));
  EXPECT_EQ(game.rabbit.jx, 160);
  EXPECT_EQ(game.rabbit.jhp, 30);
  EXPECT_EQ(game.rabbit.jya, 13);
  EXPECT_EQ(host.stored_save(), game.s);
  // Thirty more frames show that the machine lands once per arrival and does not repeat its sound.
  host.step(30);
  EXPECT_EQ(host.audio.started(se_gatyakon), 1);
  host.save_frame("home");

  game.bg = bg_none;
  game.phase = phase_menu_init;
  host.step();
  EXPECT_TRUE(host.audio.playing(bgm_mori));
}

TEST(Home, MachineOpensPastItsEdgeAndStaysShutUntilAskedAgain) {
  Headless host;
  const Game& game = host.game();
  host.start_at_home();
  walk_to(host, 270);
  EXPECT_EQ(game.machine.menuphase, menuphase_mada);
  walk_to(host, 271);
  host.step(10);
  EXPECT_TRUE(host.reader.shows(u"じはんきです"));
  EXPECT_EQ(game.status.menukaney, -8);

  tap_back(host);
  EXPECT_EQ(host.audio.started(se_jihanki2), 1);
  // Once dismissed, the machine stays shut even when the rabbit steps over its edge and back. A
  // tap on the machine itself opens it.
  walk_to(host, 270);
  walk_to(host, 300);
  EXPECT_EQ(game.machine.menuphase, menuphase_mada);
  host.save_frame("machine-dismissed");
  host.tap(296, 224);
  host.step();
  EXPECT_EQ(game.machine.menuphase, menuphase_start);

  tap_back(host);
  // Going well away, to 200, ends the dismissal, so the next approach opens the machine without a
  // tap.
  walk_to(host, 200);
  EXPECT_EQ(game.status.menukaney, 0);
  walk_to(host, 280);
  EXPECT_EQ(game.machine.menuphase, menuphase_start);
}

TEST(Home, KnockedDownRabbitIsToldHowToGetUp) {
  Headless host;
  host.start_at_home();
  host.game().rabbit.makeflg = kLying;
  host.step();
  EXPECT_TRUE(host.reader.shows(u"おきろ") && !host.reader.shows(u"やじるしおして"));
  // A tap that does not help brings up the hint about the arrow, and the tap on the right arrow
  // then gets the rabbit up.
  host.tap(160, 100);
  EXPECT_TRUE(host.reader.shows(u"やじるしおして"));
  host.save_frame("get-up");
  host.tap(280, 400);
  EXPECT_FALSE(host.reader.shows(u"おきろ"));
}

TEST(Home, CarrotCodeSwitchesTheDebugModeAndAWrongCarrotStartsItOver) {
  constexpr int kCode[] = {3, 0, 0, 3, 3, 1, 3, 0, 2, 0, 0, 2, 3, 3, 0, 3, 1, 1, 3, 3};
  Headless host;
  const auto tap_code = [&](int from, int to) {
    for (int i = from; i < to; ++i) host.tap(ninjinx[kCode[i]], 260);
  };
  host.start_at_home();
  tap_code(0, 19);
  // A wrong carrot after nineteen right ones discards them all. The code's last carrot is the same
  // as its first, so the tap that follows counts as the start of a new try, and entries 1 to 19
  // complete it.
  host.tap(ninjinx[2], 260);
  tap_code(19, 20);
  EXPECT_FALSE(host.game().debugmode);
  host.tap(160, 100);  // no carrot, so the last tap still stands as a first
  tap_code(1, 20);
  EXPECT_TRUE(host.game().debugmode);
  // Entering the whole code a second time switches the mode off again.
  tap_code(0, 20);
  EXPECT_FALSE(host.game().debugmode);
}

TEST(Harvest, OnlyARipeCarrotWithinReachIsOffered) {
  Headless host;
  host.start_at_home(garden_save());
  harvest(host, 1, Harvest::kSell);
  host.step(10);
  EXPECT_TRUE(host.reader.shows(u"まだしゅうかくできません"));
  // At 89 the rabbit is one pixel out of reach, so the tap finds no button and the record stays
  // unchanged. At 88 the panel opens.
  walk_to(host, 89);
  host.tap(220, 160);
  EXPECT_EQ(host.game().s, garden_save());
  walk_to(host, 88);
  host.step(15);
  EXPECT_TRUE(host.reader.shows(u"かち 162えん") && host.reader.shows(u"しゅうかくかのうです"));
  host.save_frame("carrot");
}

TEST(Harvest, PaysUpToTheCapsAndReplants) {
  // The carrot is worth 162. Eating adds it to the experience, held at the cap when only 9 are
  // left to go, and fills the gauge; selling adds it to the money, 10 + 162 = 172, and leaves the
  // gauge empty.
  const struct {
    Harvest use;
    Amount before;
    Amount jexp;
    Amount jkane;
    double gauge;
  } cases[] = {{Harvest::kEat, 0, 162, 0, 26},
               {Harvest::kEat, kExperienceCap - 9, kExperienceCap, kExperienceCap - 9, 26},
               {Harvest::kSell, 10, 10, 172, 0}};
  for (const auto& [use, before, jexp, jkane, gauge] : cases) {
    Save start = garden_save();
    start.jexp = start.jkane = before;
    start.jexpmax = kExperienceCap;
    // The plant starts as a radish, so the carrot caption at level 1 shows that the harvest resets
    // the kind as well as the level.
    start.daikon[0] = true;
    equipped_bow(start)[yumi_histame] = 5;
    Headless host;
    const Save& save = host.game().s;
    host.start_at_home(start);
    harvest(host, 0, use);
    EXPECT_EQ(save.jexp, jexp);
    EXPECT_EQ(save.jkane, jkane);
    EXPECT_EQ(save.hissatugauge, gauge);
    // The sound is counted before the wait, so that one more start proves the panel has opened
    // again for the new plant.
    const int popups = host.audio.started(se_nyu);
    host.step(10);
    EXPECT_EQ(host.audio.started(se_nyu), popups + 1);
    EXPECT_TRUE(host.reader.shows(u"にんじんれべる 1") && host.reader.shows(u"かち 0えん"));
  }
}

TEST(Harvest, EverySizeHasItsPictureAndAComment) {
  Headless host;
  Save& save = host.game().s;
  host.start_at_home();
  walk_to(host, ninjinx[2]);
  host.step(10);
  for (const bool radish : {false, true}) {
    for (int level = 2; level < 40; level += 2) {
      save.daikon[2] = radish;
      save.ninjinlv[2] = level;
      host.step();
      // The comment is the third of four texts. The fatal assertion stops the test before an index
      // that might not exist, and the next line holds the comment to 16 characters.
      ASSERT_EQ(host.reader.texts.size(), 4U);
      EXPECT_LE(host.reader.texts[2].text.size(), 16U);
    }
  }
  save.ninjinlv[2] = 2000;
  host.step();
  EXPECT_TRUE(host.reader.shows(u"だいこんれべる 2000*"));
  host.save_frame("radish");
}

}  // namespace
}  // namespace vostrel
