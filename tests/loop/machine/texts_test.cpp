#include <gtest/gtest.h>

#include <vector>

#include "battle/enemy_kinds.h"
#include "core/bows.h"
#include "loop/machine/descriptions.h"
#include "support/screen_reader.h"

namespace vostrel {
namespace {

// Where the texts of one table are printed, on the screen: the pen's x, the x that no glyph may
// pass, and how many lines there is room for.
struct Box {
  double left;
  double right;
  int lines;
};

constexpr double kPanelLeft = 16 + 6;  // the machine's panel, with its margin
constexpr double kPanelBorder = 262;

std::vector<TextView> lines_of(TextView text) {
  std::vector<TextView> lines;
  for (std::size_t feed = 0; feed != TextView::npos; text.remove_prefix(feed + 1)) {
    feed = text.find(u'\n');
    lines.push_back(text.substr(0, feed));
    if (feed == TextView::npos) break;
  }
  return lines;
}

// The reader fails every character that its font has no glyph for.
void expect_glyphs(ScreenReader& reader, TextView text, Sheet font) {
  for (std::size_t i = 0; i < text.size(); ++i) reader.text_drawn(text.substr(i, 1), font, 0, 0);
}

void expect_fits(ScreenReader& reader, TextView text, Sheet font, const Box& box) {
  const std::vector<TextView> lines = lines_of(text);
  EXPECT_LE(std::ssize(lines), box.lines) << to_utf8(text);
  for (const TextView line : lines) {
    reader.text_drawn(line, font, box.left, 0);
    const double width = static_cast<double>(line.size()) * glyph(font, u'あ').w;
    EXPECT_LE(box.left + width, box.right) << to_utf8(line);
  }
}

TEST(Texts, BowsHaveTheirGlyphsAndFitTheirPlaces) {
  ScreenReader reader;
  constexpr Box kBuyRow{16 + 48, 16 + 160, 2};  // up to its button
  for (int kind = 1; kind <= kBowKindCount; ++kind) {
    const BowKindRow& bow = kBowKinds[kind];
    const Text offer =
        Text(bow.yuminame).append(u"\n").append(digits(bow.yuminedan)).append(u"えん");
    expect_fits(reader, offer, buf_font12, kBuyRow);
    expect_glyphs(reader, bow.yuminame, nih2);  // on the stage card
    // Below the list on the equip screen.
    EXPECT_EQ(lines_of(yumikaisetu(kind)).size(), 2U) << kind;
    expect_fits(reader, yumikaisetu(kind), buf_font12, {kPanelLeft, kPanelBorder, 2});
  }
  for (int move = 0; move < kSpecialMoveCount; ++move) {
    // Between the move's picture and the row of icons.
    expect_fits(reader, kSpecialMoves[move].hismes, buf_font12, {kPanelLeft, kPanelBorder, 2});
  }
}

TEST(Texts, EnemiesHaveTheirGlyphsAndFitTheirPages) {
  ScreenReader reader;
  constexpr int kPageLines = 5;  // from under the picture down to the buttons
  for (int kind = teki_ankou; kind <= teki_boss_king; ++kind) {
    const Text heading =
        Text(u"P").append(digits(kind)).append(u" ").append(kEnemyKinds[kind].zukannamelist);
    expect_fits(reader, heading, buf_font12, {kPanelLeft, kPanelBorder, 1});
    const TextView description = zukansetumeilist(kind);
    expect_glyphs(reader, description, buf_font12);
    EXPECT_GE(description.size(), 25U) << kind;
    EXPECT_LE(description.size(), 19U + 18 * (kPageLines - 1)) << kind;
  }
}

}  // namespace
}  // namespace vostrel
