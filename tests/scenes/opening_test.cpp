/*
 * Plays the opening from a new game or from the encyclopedia and holds its timing, sounds and ways
 * out to exact ticks. start_new_game() stops after the scene's first tick, and later counts begin
 * there. A first skip jumps to the fall and a second starts the wipe home. Watched or skipped, it
 * must leave the rabbit lying down at home, which expect_arrival_knocked_down() checks once the
 * wipe has begun.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scenes/prologue.h"
#include "scenes/watching.h"
#include "support/errands.h"

namespace vostrel {
namespace {

// A first start, up to and including the opening's first tick.
void start_new_game(Headless& host) {
  host.start();
  host.tap_through_title();
  await_scene(host);
}

void expect_arrival_knocked_down(Headless& host) {
  const Game& game = host.game();
  EXPECT_TRUE(game.transition.zengameflg);
  EXPECT_EQ(game.transition.trani, 0);
  host.step_to(phase_menu, 30);
  EXPECT_EQ(game.rabbit.makeflg, kLying);
  EXPECT_EQ(game.rabbit.jmuki, -1);
  EXPECT_TRUE(host.audio.playing(bgm_okirope));
  EXPECT_TRUE(host.stored_save());
}

int arrows_about(const Game& game) {
  return static_cast<int>(std::count_if(game.tama.begin(), game.tama.end(),
                                        [](const Actor& a) { return a.t_kind == kind_ya; }));
}

TEST(Opening, PrologueKeepsItsSchedule) {
  Headless host;
  const Scene& scene = host.game().scene;
  start_new_game(host);
  // The last column counts ticks since the row before, not since the start. Added up, the war's
  // step 1 comes at tick 1082 and the new world's pages at 3315.
  const struct {
    OpeningSection section;
    int step;
    int after;
  } schedule[] = {{kTheft, 0, 121}, {kShed, 0, 601},         {kShed, 1, 82}, {kShed, 2, 35},
                  {kShed, 3, 121},  {kWar, 1, 122},          {kWar, 2, 311}, {kWar, 3, 211},
                  {kWar, 4, 911},   {kNewWorldPages, 0, 800}};
  int frames = 0;
  for (const auto& next : schedule) {
    const int taken =
        host.step_until([&] { return scene.movflg == next.section && scene.movcnt == next.step; });
    EXPECT_EQ(taken, next.after) << "section " << next.section << ", step " << next.step;
    frames += taken;
  }
  EXPECT_EQ(frames, 3315);
  EXPECT_TRUE(host.audio.playing(bgm_sinmiri));
  EXPECT_EQ(host.game().sound.genbgm, bgm_none);
}

TEST(Opening, FiveArrowsDownFiveUfosAndAreClearedAway) {
  Headless host;
  const Game& game = host.game();
  start_new_game(host);
  host.step_until([&] { return game.scene.movflg == kWar; });
  host.audio.starts.clear();
  std::vector<int> shots;
  std::vector<int> hits;
  for (int time = 1; time <= 311; ++time) {
    host.step();
    // More starts than recorded shots means that one sounded in this very tick. This is why the
    // list of starts is cleared before the loop.
    if (host.audio.started(se_hassya) > std::ssize(shots)) shots.push_back(time);
    if (host.audio.started(se_gasyan) > std::ssize(hits)) {
      hits.push_back(time);
      EXPECT_EQ(arrows_about(game), 1);
    }
  }
  // Shots are 56 ticks apart and their hits follow 13 later. One arrow about at a hit therefore
  // means that the earlier ones are gone.
  EXPECT_EQ(shots, (std::vector{41, 97, 153, 209, 265}));
  EXPECT_EQ(hits, (std::vector{54, 110, 166, 222, 278}));
  EXPECT_EQ(arrows_about(game), 0);
}

TEST(Opening, PlaysEveryCaptionAndEndsAtHome) {
  Headless host;
  const Game& game = host.game();
  start_new_game(host);
  int captions = 0;
  int frames = 0;
  // The cap of 8000 ends the loop if the opening never leads home; the expected sum is 6647.
  for (; frames < 8000 && game.transition.nextphase != phase_menu_init; ++frames) {
    host.step();
    // Captions type one character a frame, so a length of 1 marks the start of a new one.
    if (caption_shown(host).size() == 1) ++captions;
  }
  EXPECT_EQ(frames, 3315 + 14 * 101 + 16 * 101 + 2 * 151);
  EXPECT_EQ(captions, 26 + 14 + 17);
  expect_arrival_knocked_down(host);
}

TEST(Opening, FirstSkipLeadsToTheFallAndSecondHome) {
  // Skipped during the title plate, the opening never gets its music.
  for (const auto& [wait, music] : {std::pair{60, false}, {1150, true}, {3500, true}}) {
    // By the schedule above, 60 is before the theft at 121, 1150 is in the war's step 1 (1082 to
    // 1393) and 3500 is past the prologue's 3315 ticks.
    SCOPED_TRACE(wait);
    Headless host;
    const Game& game = host.game();
    start_new_game(host);
    host.tap(kSkipButton);  // under the wipe, where it does nothing
    EXPECT_EQ(game.scene.movflg, kTitlePlate);

    host.step(wait);
    host.tap(kSkipButton);
    const int thwacks = host.audio.started(se_basi);
    host.step();
    EXPECT_TRUE(host.reader.shows(Cell{buf_movie, 960, 64, 320, 240}));
    EXPECT_EQ(host.audio.started(se_basi), thwacks + 1);
    EXPECT_EQ(host.audio.playing(bgm_sinmiri), music);
    EXPECT_FALSE(game.transition.transflg);

    host.tap(kSkipButton);
    expect_arrival_knocked_down(host);
  }
}

TEST(Opening, EncyclopediaReplaysItFromTheBeginningEveryTime) {
  Headless host;
  host.start_at_home();
  for (int replay = 0; replay < 2; ++replay) {
    open_screen(host, menuphase_zukan);
    tap_caption(host, u"おーぷにんぐ");
    await_scene(host);
    EXPECT_FALSE(host.game().transition.zengameflg);
    EXPECT_EQ(host.audio.music, "");
    EXPECT_EQ(host.step_until([&] { return host.game().scene.movflg == kTheft; }), 121);
    host.tap(kSkipButton);
    host.tap(kSkipButton);
    expect_arrival_knocked_down(host);
  }
}

TEST(Opening, SkipJustBeforeTheLastPageHasItsWipeStartedOver) {
  Headless host;
  const Game& game = host.game();
  start_new_game(host);
  host.step(30);
  // Uses up the skip that only jumps to the fall, so that the later one starts the wipe.
  host.tap(kSkipButton);
  host.step_until([&] { return game.scene.movcnt == 17 && game.scene.movtim == 94; });
  host.tap(kSkipButton);
  ASSERT_TRUE(game.transition.transflg);
  host.step_until([&] { return game.scene.movcnt == 18; });
  // Counted from step 18, where the wipe begins again, and not from the tap.
  EXPECT_EQ(host.step_until([&] { return game.phase == phase_menu_init; }), 11);
}

}  // namespace
}  // namespace vostrel
