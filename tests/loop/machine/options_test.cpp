/*
 * Tests the options screen: picture quality, volume, the cheats of the debug mode and the
 * many-step erasing of the record. The erasing helper walks the confirmations up to the last
 * choice, and the test then picks either the wrong or the right button. Whether the record
 * survives is read from storage, not just from the running game.
 */
#include <gtest/gtest.h>

#include "support/errands.h"

namespace vostrel {
namespace {

void begin_erasing(Headless& host) {
  open_screen(host, menuphase_option);
  for (const TextView caption : {u"しょきか", u"するの?", u"まじで?", u"やるよ?", u"ほんとに?",
                                 u"しょきか", u"するよ?", u"つぎが"}) {
    tap_caption(host, caption);
  }
}

TEST(Options, SetQualityAndVolumeAndKeepTheCheatsForTheDebugMode) {
  Headless host;
  Game& game = host.game();
  host.start_at_home();
  open_screen(host, menuphase_option);
  // Without the debug mode this tap finds no button, and the record stays as it was.
  host.tap(196, 158);
  EXPECT_EQ(game.s, started_save());
  tap_caption(host, u"がしつたかめ");
  EXPECT_EQ(game.s.qua, Quality::kHigh);
  EXPECT_EQ(host.display.quality, Quality::kHigh);
  host.tap(144, 256);
  EXPECT_EQ(game.s.bgmvol, 0.5);

  game.debugmode = true;
  host.step(20);
  host.save_frame("options");
  // The cheats are used before the debug mode is ended, because ending it takes their buttons
  // away.
  for (const TextView caption : {u"ぜんぶめん", u"にんじんだす", u"でばっぐおわり"}) {
    tap_caption(host, caption);
  }
  EXPECT_TRUE(game.s.stagedispflg[kStageCount]);
  EXPECT_EQ(game.s.ninjinexp[3], 1'000'000);
  EXPECT_FALSE(host.reader.shows(u"ぜんぶめん"));
}

TEST(Options, EachStepOfErasingShowsInTheFrameOfTheTapBeforeIt) {
  Headless host;
  host.start_at_home();
  open_screen(host, menuphase_option);
  host.tap(84, 158);
  EXPECT_TRUE(host.reader.shows(u"するの?"));
  // The button has moved up from y 158 to 108 for the second question, so tapping one spot
  // repeatedly does not run through the steps.
  host.tap(84, 108);
  EXPECT_TRUE(host.reader.shows(u"まじで?"));
  EXPECT_FALSE(host.reader.shows(u"やるよ?"));
}

TEST(Options, OnlyTheEighthStepErasesAndThenTheNextStartIsAFirst) {
  Save rich = started_save();
  rich.jkane = 7777;
  Headless host;
  host.start_at_home(rich);
  begin_erasing(host);
  // Tapping this caption again instead of the final one erases nothing, and the rich record is
  // still stored.
  tap_caption(host, u"つぎが");
  host.save_frame("erase");
  EXPECT_EQ(host.stored_save(), rich);

  begin_erasing(host);
  tap_caption(host, u"さいご");
  EXPECT_TRUE(host.reader.shows(u"しょきかしました"));
  EXPECT_EQ(host.audio.music, "");
  // After the erasing, the next tap ends the program. The relaunch finds no stored record, so the
  // title leads into the movie with a starting record.
  host.tap(160, 240);
  EXPECT_TRUE(host.system.exited);

  host.quit_and_relaunch();
  EXPECT_FALSE(host.stored_save());
  host.start();
  host.tap_through_title();
  host.step_to(phase_movie);
  EXPECT_EQ(host.game().s, started_save());
}

}  // namespace
}  // namespace vostrel
