/*
 * Checks that the scrolling background leaves no gaps, and that carrots turn their experience into
 * the right levels.
 */
#include <gtest/gtest.h>

#include "battle/background.h"
#include "battle/garden.h"
#include "core/carrots.h"
#include "core/draw.h"
#include "support/headless.h"

namespace vostrel {
namespace {

TEST(Background, CoversTheFieldWhereverItHasScrolledTo) {
  constexpr Pixel kBehind = 0xFFFF00FF;
  Headless host;
  Game& game = host.game();
  host.start();
  for (const Scenery scenery : {bg_shore, bg_plain, bg_forest, bg_mountain, bg_cave}) {
    game.bg = scenery;
    bgreset(game);
    for (int frame = 0; frame < 700; ++frame) {
      boxf(game.screen, kBehind, 0, 0, yoko, tate);
      bgdisp(game);
      const auto& pixels = game.screen.bmp_data;
      // The field is first filled with a colour that marks bare pixels. The first one left must be
      // at index 336 * yoko, which means that rows 0 to 335 are covered and row 336 is not.
      ASSERT_EQ(std::find(pixels.begin(), pixels.end(), kBehind) - pixels.begin(), 336 * yoko)
          << scenery;
    }
  }
}

TEST(Carrots, ReachTheirLevelsAtTheirThresholdsAndStopAtTheLast) {
  Headless host;
  Game& game = host.game();
  host.start();
  // One point parts the first two carrots: 73 stays at level 7, while 74 reaches 8.
  game.s.ninjinexp = {73, 74, 2129, 9'000'000};
  for (int frame = 0; frame < 2100; ++frame) ninjindraw(game);
  EXPECT_EQ(game.s.ninjinlv, (PerCarrot<int>{7, 8, 41, 2000}));
  EXPECT_EQ(carrot_value(game.s, 1), 162);
  EXPECT_EQ(game.s.ninjinexp[3], 5021588);
  EXPECT_EQ(game.s.ninjinexpmax[3], 5021689);
}

}  // namespace
}  // namespace vostrel
