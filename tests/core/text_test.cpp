/*
 * Checks where glyphs lie on the font sheets, where printing leaves the pen and how times are
 * written, and then that the screen reader used by other tests reports what could not be seen.
 */
#include "core/text.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/draw.h"
#include "support/headless.h"

namespace vostrel {
namespace {

TEST(Text, FindsGlyphsOnTheGrid) {
  EXPECT_EQ(glyph(nih, u'A'), (Cell{nih, 8, 16, 8, 8}));
  EXPECT_EQ(glyph(buf_font12, u'ー'), (Cell{buf_font12, 28 * 12, 9 * 12, 12, 12}));
  EXPECT_EQ(glyph(buf_font12, u'。'), (Cell{buf_font12, 12, 120, 12, 12}));
  // A character the font lacks gets a cell below the sheet's last row, where drawing finds no
  // pixels.
  EXPECT_GE(glyph(nih, u'。').y, baked_sheet("Fontwhite").height());
}

TEST(Text, LeavesThePenOnItsLastGlyph) {
  Headless host;
  host.start();
  Screen& screen = host.game().screen;
  const auto pen = [&] { return std::pair(screen.f_posx, screen.f_posy); };
  // Boxed lines are 12 apart, so the pen ends at 20 + 12 = 32. Plain lines are 14 apart: two
  // breaks give 20 + 28 = 48, and the break at the end doesn't move the pen.
  print(screen, u"ab\ncd", 10, 20, kBoxedText);
  EXPECT_EQ(pen(), std::pair(22.0, 32.0));
  print(screen, u"ab\n\ncd\n", 10, 20);
  EXPECT_EQ(pen(), std::pair(22.0, 48.0));
  print(screen, u"\n", 10.7, 20.2);
  EXPECT_EQ(pen(), std::pair(10.7, 20.2));
  wakumes(screen, u"a\nbc");
  EXPECT_EQ(pen(), std::pair(18.0, 30.0));
}

TEST(Text, TimesAreCutToHundredths) {
  // 1055 ms gives 1.05, not 1.06, and zero has a form of its own with three decimals.
  const std::pair<int, const char*> cases[] = {
      {0, "0.000"}, {7, "0.00"}, {1055, "1.05"}, {99999, "99.99"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(to_utf8(byoudedasu(ms)), text);
}

// Every test that runs frames leans on these.
TEST(ScreenReader, FailsWhatCannotBeSeen) {
  ScreenReader reader;
  EXPECT_NONFATAL_FAILURE(reader.cell_drawn({buf_boxf, 950, 0, 32, 32}, 0, 0), "outside its sheet");
  EXPECT_NONFATAL_FAILURE(reader.cell_drawn({buf_boxf, 640, 400, 32, 32}, 0, 0), "is empty");
  EXPECT_NONFATAL_FAILURE(reader.text_drawn(u"あ弓", buf_font12w, 0, 0), "no glyph");
  // Two glyphs of 12 from x = 300 end at 324, past the screen's width of 320.
  EXPECT_NONFATAL_FAILURE(reader.text_drawn(u"ab", buf_font12, 300, 0), "runs off");
}

}  // namespace
}  // namespace vostrel
