/*
 * Loses the first stage on purpose and follows the scene that comes after it: what it does to the
 * save, which picture of the carrot it shows and whether taps mark the screen's lower part.
 * lose_stage() stops after the scene's first tick, and the tests go on from there.
 */
#include <gtest/gtest.h>

#include "scenes/watching.h"

namespace vostrel {
namespace {

// Loses the first stage, up to the abduction's first tick.
void lose_stage(Headless& host, const Save& save) {
  host.start_at_home(save);
  host.jump_to_stage(1);
  host.game().rabbit.jhp = 0;
  await_scene(host);
}

TEST(Abduction, TakesTheLeftmostOfTheBestCarrots) {
  // Among equal levels the lower index is taken. Carrots 0 and 3 need 203 ticks, 1 and 2 need 187,
  // whatever their daikon flag says.
  const struct {
    PerCarrot<int> levels;
    int taken;
    int ticks;
  } gardens[] = {{{1, 1, 1, 1}, 0, 203},
                 {{3, 9, 9, 2}, 1, 187},
                 {{3, 9, 10, 10}, 2, 187},
                 {{3, 9, 9, 50}, 3, 203}};
  for (const auto& garden : gardens) {
    SCOPED_TRACE(garden.taken);
    Save save = started_save();
    save.ninjinlv = garden.levels;
    save.ninjinexp = {4, 4, 4, 4};
    save.ninjinexpmax = {7, 7, 7, 7};
    save.daikon = {false, true, false, true};
    Headless host;
    const Game& game = host.game();
    lose_stage(host, save);
    host.step(30);
    host.tap(kSkipButton);  // this scene has none
    // The 32 ticks before the watch are the first, the 30 stepped and one for the tap.
    EXPECT_EQ(32 + watch_to_exit(host), garden.ticks);
    EXPECT_EQ(host.audio.music, "");
    EXPECT_TRUE(game.transition.zengameflg);
    EXPECT_EQ(game.transition.trani, 3);
    host.step_to(phase_menu, 30);

    // From here on save holds what should be left: the taken carrot starts again at level 1 and
    // the others keep theirs.
    save.ninjinlv[garden.taken] = 1;
    save.ninjinexp[garden.taken] = 0;
    save.ninjinexpmax[garden.taken] = 5;
    EXPECT_EQ(host.stored_save(), game.s);
    EXPECT_EQ(game.s.ninjinlv, save.ninjinlv);
    EXPECT_EQ(game.s.ninjinexp, save.ninjinexp);
    EXPECT_EQ(game.s.ninjinexpmax, save.ninjinexpmax);
    EXPECT_EQ(game.s.daikon, save.daikon);
    EXPECT_EQ(game.rabbit.makeflg, kLying);
    EXPECT_TRUE(host.audio.playing(bgm_okirope));
  }
}

TEST(Abduction, LiftsTheCarrotAsLargeAsItHasGrownByThen) {
  Save save = started_save();
  save.ninjinlv[2] = 8;
  save.daikon[2] = true;
  Headless host;
  lose_stage(host, save);
  host.game().s.ninjinlv[2] = 24;
  host.step(100);
  EXPECT_TRUE(host.reader.shows(Cell{buf_ninjin, 512 + 2 * 48, 192 + 48, 48, 48}));
}

TEST(Abduction, TapsLeaveNoMarkOnTheControlPanel) {
  Headless host;
  lose_stage(host, started_save());
  const auto panel = [&] {
    const auto& picture = host.game().screen.bmp_data;
    return std::vector(picture.begin() + std::ptrdiff_t{yoko} * 336, picture.end());
  };
  host.step(30);
  const auto untouched = panel();
  // The first two lie 8 and 5 rows above the panel's top at 336, where a mark could spill over;
  // the last is inside it.
  for (const int y : {328, 331, 400}) {
    host.tap(100, y);
    host.step(10);
    // Compared inside EXPECT_TRUE so that a failure does not print the pixels.
    EXPECT_TRUE(panel() == untouched) << y;
  }
}

}  // namespace
}  // namespace vostrel
