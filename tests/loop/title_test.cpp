/*
 * Plays the title screen frame by frame, from its animation through the volume sliders to what
 * follows a tap. Where that tap leads depends on the stored save: without the started mark the
 * opening plays, and with it the game goes straight home. Relaunching on the same host shows what
 * survived in the store.
 */
#include <gtest/gtest.h>

#include "support/headless.h"

namespace vostrel {
namespace {

TEST(Title, PlaysItsSequenceAndRestartsFromTheCorner) {
  Headless host;
  const Title& title = host.game().title;
  host.start();
  int frame = 0;
  for (const auto& [step, begins] : {std::pair{kTitleIntro, 76},
                                     {kTitleZoom, 122},
                                     {kTitleSettle, 142},
                                     {kTitleLogo, 162},
                                     {kTitleIdle, 192}}) {
    // The second number of each pair counts from the start, so the frames of each wait are added
    // up: the zoom begins 46 frames after the intro, at 122.
    frame += host.step_until([&, next = step] { return title.titleflg == next; });
    EXPECT_EQ(frame, begins);
  }
  EXPECT_EQ(host.audio.started(se_kemuri), 3);
  EXPECT_EQ(host.audio.started(se_basi), 4);
  host.step(60);
  EXPECT_TRUE(host.reader.shows(u"たっぷしてはじまる"));
  host.save_frame("title");
  host.tap(4, 4);
  host.step();
  EXPECT_EQ(title.titleflg, kTitleSplash);
}

TEST(Title, LeadsToTheOpeningOnceAndHomeAfterwards) {
  Headless host;
  host.start();
  host.tap_through_title();
  host.tap(160, 240);  // under the wipe, where it does nothing
  host.step_to(phase_movie, 27);
  EXPECT_EQ(host.game().scene.moviephase, moviephase_arasuji);
  // Reaching the opening stores nothing yet. The save with its mark is there once the opening has
  // given way to the home field.
  EXPECT_FALSE(host.stored_save());

  host.step_until([&] { return host.game().phase == phase_menu; });
  EXPECT_TRUE(host.stored_save()->saveflg);
  host.quit_and_relaunch();
  host.start();
  host.tap_through_title();
  host.step_to(phase_menu, 29);
}

// Left before the home field, a first start keeps the volumes but not the mark that it was started.
TEST(Title, AnOpeningThatWasLeftPlaysAgainWithTheVolumesAsSet) {
  Headless host;
  host.start();
  host.step_until([&] { return host.game().title.titleflg == kTitleIdle; });
  host.press(130, 420);
  host.step(8);
  host.move(319, 420);
  host.release();
  host.step();
  host.tap_through_title();
  host.step_to(phase_movie, 29);
  host.step(200);

  host.quit_and_relaunch();
  ASSERT_TRUE(host.stored_save());
  EXPECT_FALSE(host.stored_save()->saveflg);
  host.start();
  EXPECT_EQ(host.audio.music_volume, 0.75);
  host.tap_through_title();
  host.step_to(phase_movie, 29);
  EXPECT_EQ(host.game().scene.moviephase, moviephase_arasuji);
}

TEST(Title, SlidersStartSilentAndFollowTheFingerThatTookThem) {
  Headless host;
  const Save& save = host.game().s;
  host.start();
  host.step(192);
  EXPECT_EQ(host.audio.effect_volume + host.audio.music_volume, 0);
  host.tap(225, 420);  // past the end of the track
  EXPECT_EQ(save.bgmvol, 0);

  host.press(130, 420);
  host.step(8);
  // The finger ends at the height of the effects slider, yet the music slider that it took first
  // keeps following it. Far beyond the track, the volume stops at 0.75.
  host.move(319, 450);
  host.release();
  host.step();
  EXPECT_EQ(host.audio.music_volume, 0.75);
  EXPECT_EQ(save.sevol, 0);

  // Counted beforehand, so that only the sample played by this tap makes the difference.
  const int samples = host.audio.started(se_hassya);
  host.tap(176, 450);
  EXPECT_EQ(host.audio.started(se_hassya), samples + 1);
  EXPECT_EQ(host.audio.effect_volume, 0.5);
  EXPECT_FALSE(host.game().transition.transflg);
}

}  // namespace
}  // namespace vostrel
