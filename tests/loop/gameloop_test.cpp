/*
 * Checks what surrounds play: the black start-up frames, the reading of taps, the screen wipe, the
 * quit dialog and the music. Most tests step the whole game through the host, but the tap and wipe
 * tests call their one function directly, so that each call counts as exactly one frame. Exact
 * frame numbers are asserted, so changing one of these timings means changing its test too.
 */
#include <gtest/gtest.h>

#include "battle/spawn.h"
#include "core/sound.h"
#include "core/transition.h"
#include "loop/application.h"
#include "support/headless.h"

namespace vostrel {
namespace {

TEST(Startup, IsSixteenBlackFramesThatIgnoreInput) {
  Headless host;
  host.step(15);
  // Both inputs arrive for the sixteenth frame, the last black one. The checks after the
  // seventeenth show that neither was kept for the title, even though the finger is still down.
  host.press(160, 240);
  host.back_key();
  host.step();
  EXPECT_EQ(host.game().screen.bmp_data, Screen{}.bmp_data);
  EXPECT_TRUE(host.display.awake);
  host.step();
  EXPECT_EQ(host.game().phase, phase_title);
  EXPECT_FALSE(host.game().pointer.leftclick);
  EXPECT_EQ(host.game().quit.owaruka, 0);
}

TEST(Tap, IsAPressOfOneToSevenFramesAndGoesToOneButton) {
  for (const auto& [frames, taps] : {std::pair{0, false}, {1, true}, {7, true}, {8, false}}) {
    Headless host;
    Game& game = host.game();
    host.start();
    host.press(3, 3);
    for (int i = 0; i < frames; ++i) read_pointer(game);
    // The tap counts where the finger leaves, not at (3, 3), where it came down. The x of 20.9 is
    // cut to 20, outside a button ending at 19 and inside one ending at 20, since edges belong to
    // the button.
    host.move(20.9, 30);
    host.release();
    read_pointer(game);
    EXPECT_FALSE(airbutton(game, {0, 0, 19, 30}));
    EXPECT_EQ(airbutton(game, {0, 30, 20, 40}), taps) << frames;
    // The button before this one has used up the tap, so even the whole screen gets nothing.
    EXPECT_FALSE(airbutton(game, kWholeScreen));
  }
}

TEST(Wipe, SwitchesOnItsTwelfthFrameAndEndsOnItsThirtieth) {
  Headless host;
  Game& game = host.game();
  host.start();
  // One enemy, one projectile and one effect: the switch to the new phase clears the first two,
  // while the effect is still in use after the wipe.
  callteki(game, teki_ankou, 0, 0);
  calltama(game, kind_tama, 0, 0);
  callefe(game, kind_kemuri, 0, 0);
  trans_whole_screen(game, phase_menu_init, 2);
  for (int frame = 1; frame <= 30; ++frame) {
    transanime(game);
    const bool switched = frame >= 12;
    EXPECT_EQ(game.phase == phase_menu_init, switched) << frame;
    EXPECT_EQ(game.teki[0].in_use() || game.tama[0].in_use(), !switched) << frame;
    EXPECT_EQ(game.transition.transflg, frame < 30) << frame;
    // Whole-number division holds each picture for two frames: frames 2 and 3 both give x 32, and
    // frame 30 gives 480.
    EXPECT_EQ(host.reader.cells.back().cell, (Cell{buf_transion, frame / 2 * 32, 64, 32, 32}));
    EXPECT_EQ(host.reader.cells.back().y, frame < 30 ? 240 : 168);
  }
  EXPECT_TRUE(game.efe[0].in_use());
}

TEST(QuitDialog, TakesPressesOnceOpenEachTimeItOpens) {
  Headless host;
  const QuitDialog& quit = host.game().quit;
  host.start();
  // Repeating the round shows that the wait of 15 frames begins anew at each opening. The finger
  // is down all the while, and the press takes effect once the dialog is ready for it.
  for (int round = 0; round < 3; ++round) {
    host.back_key();
    host.press(85, 250);  // just beside the yes button
    EXPECT_EQ(host.step_until([&] { return quit.owaruka == 0; }), 15);
    host.save_frame("quit");
    host.release();
    host.step(20);
  }
  host.back_key();
  // One pixel further right is the edge of the yes button, and the same wait ends with the program
  // exiting.
  host.press(86, 250);
  EXPECT_EQ(host.step_until([&] { return host.system.exited; }), 15);
}

TEST(QuitDialog, ASecondBackPressQuits) {
  Headless host;
  host.start();
  host.back_key();
  // Another key between the two back presses neither quits nor takes back the first one.
  KeyDown(host.game(), Key::kOther);
  host.step();
  EXPECT_FALSE(host.system.exited);
  host.back_key();
  host.step();
  EXPECT_TRUE(host.system.exited);
}

TEST(Music, PlaysOnUntilStoppedAndIsMutedInTheBackground) {
  Headless host;
  Game& game = host.game();
  host.start();
  game.s.bgmvol = 1;
  bgmplay(game, bgm_mori);
  // Asking for the track that is already playing does not start it again; after stop_music the
  // same call does.
  bgmplay(game, bgm_mori);
  EXPECT_EQ(host.audio.started(bgm_mori), 1);
  stop_music(game);
  bgmplay(game, bgm_mori);
  EXPECT_EQ(host.audio.started(bgm_mori), 2);
  onDeactivate(game);
  EXPECT_EQ(host.audio.music_volume, 0);
  onActivate(game);
  EXPECT_EQ(host.audio.music_volume, 0.75);
}

}  // namespace
}  // namespace vostrel
