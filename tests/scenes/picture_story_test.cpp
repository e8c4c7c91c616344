/*
 * Checks the scenes after stages 20 and 46: their music, exact length and wipe, and the scenery
 * and music found at home afterwards. win_stage() wins without a fight and stops after the scene's
 * first tick, from where watch_to_exit() counts. The staff roll in the story of stage 46 is then
 * followed row by row.
 */
#include <gtest/gtest.h>

#include "scenes/watching.h"

namespace vostrel {
namespace {

// Plays a stage with its enemies taken off the field, up to the first tick of its scene.
void win_stage(Headless& host, int stage) {
  host.start_at_home();
  host.jump_to_stage(stage);
  // The condition doubles as a hook that runs on every tick, as enemies that appear later have to
  // go too.
  host.step_until([&] {
    for (Actor& enemy : host.game().teki) tekicleaner(enemy);
    return host.game().phase == phase_movie;
  });
}

TEST(PictureStory, FollowsItsStageAndLeadsHomeWatchedOrSkipped) {
  const struct {
    int stage;
    Music music;
    int ticks;
    int wipe;
    Scenery scenery_after;
    Music music_after;
  } stories[] = {
      {20, bgm_mountain, 2 * 51 + 16 * 101, 1, bg_forest, bgm_mori},
      {46, bgm_mori, 29 * 101 + 3 * 31 + 1571 + 3 * 61, 4, bg_shore, bgm_okirope},
  };
  for (const auto& story : stories) {
    for (const bool skipped : {false, true}) {
      SCOPED_TRACE(testing::Message() << "stage " << story.stage << ", skipped " << skipped);
      Headless host;
      const Game& game = host.game();
      win_stage(host, story.stage);
      EXPECT_TRUE(host.audio.playing(story.music));
      if (skipped) {
        host.step(story.ticks * 3 / 4);  // in the ending, during the staff roll
        host.tap(kSkipButton);
      } else {
        EXPECT_EQ(watch_to_exit(host), story.ticks);
      }
      EXPECT_TRUE(game.transition.zengameflg);
      EXPECT_EQ(game.transition.trani, story.wipe);
      host.step_to(phase_menu, 30);
      EXPECT_EQ(game.bg, story.scenery_after);
      EXPECT_TRUE(host.audio.playing(story.music_after));
      EXPECT_EQ(game.rabbit.makeflg, kStanding);
    }
  }
}

TEST(PictureStory, StaffRollRisesThenScrollsToItsEndAndTheWalkerWorksOn) {
  Headless host;
  const Scene& scene = host.game().scene;
  win_stage(host, 46);
  host.step_until([&] { return scene.movcnt == 30; });
  // The roll shows time - 30 rows until it fills 288 at 318, then moves a row a tick: 1480 - 318 =
  // 1162. Tick 1481 moves it by two, and by 1570 it is at row 1280.
  const struct {
    int time;
    int first_row;
    int rows;
  } windows[] = {{31, 0, 1},        {318, 0, 288},     {319, 1, 288},
                 {1480, 1162, 288}, {1481, 1164, 288}, {1570, 1280, 288}};
  for (const auto& window : windows) {
    // After a tick movtim is one past the time just drawn. Following time 31 it is 32, so the next
    // window needs 318 + 1 - 32 = 287 steps.
    host.step(window.time + 1 - scene.movtim);
    EXPECT_TRUE(host.reader.shows(Cell{buf_special, 0, window.first_row, 320, window.rows}))
        << window.time;
  }
  host.audio.starts.clear();
  watch_to_exit(host);
  EXPECT_EQ(host.audio.started(se_basi), 2);
  EXPECT_EQ(caption_shown(host), u"");
}

}  // namespace
}  // namespace vostrel
