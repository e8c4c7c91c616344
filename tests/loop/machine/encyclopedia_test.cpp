/*
 * Tests the encyclopedia pages: leafing through the kinds met, the typed-out texts and their line
 * breaks, and the buttons that open the home page and replay the opening. Pages are opened through
 * the machine, and the lines are picked out of the drawn texts by their height on the screen.
 * Texts appear letter by letter, so a test must step enough frames before it reads a whole entry.
 */
#include <gmock/gmock.h>

#include "loop/machine/descriptions.h"
#include "support/errands.h"

namespace vostrel {
namespace {

void open_enemy_pages(Headless& host) {
  open_screen(host, menuphase_zukan);
  tap_caption(host, u"てきずかん");
}

// The lines between the heading and the two buttons.
std::vector<Text> typed_lines(const Headless& host) {
  std::vector<Text> lines;
  for (const auto& line : host.reader.texts) {
    if (line.y >= 168 && line.y + kGlyphSize <= 238) lines.push_back(line.text);
  }
  return lines;
}

TEST(Encyclopedia, LeafsRoundTheKindsMet) {
  Headless host;
  host.start_at_home();
  open_enemy_pages(host);
  EXPECT_TRUE(host.reader.shows(u"だれともであっていないでした"));

  for (const int kind : {1, 3, 21}) host.game().s.zukanflg[kind] = true;
  open_enemy_pages(host);
  // Right after opening, a single character has been typed.
  EXPECT_THAT(typed_lines(host), testing::ElementsAre(zukansetumeilist(1).substr(0, 1)));
  // Going back from the first kind met leads round to the last, 21. Two steps forward then pass 1
  // and reach 3, skipping the kinds not met.
  tap_caption(host, u"まえ");
  EXPECT_TRUE(host.reader.shows(u"P21 ぼすあんこう"));
  tap_caption(host, u"つぎ");
  tap_caption(host, u"つぎ");
  EXPECT_TRUE(host.reader.shows(u"P3 ぺんたごん"));

  std::vector<double> offsets;
  for (int frame = 0; frame < 9; ++frame, host.step()) {
    for (const auto& drawn : host.reader.cells) {
      if (drawn.cell.sheet == buf_teki) offsets.push_back(drawn.x - 118);
    }
  }
  // The picture slides in towards x 118, halving its distance each frame. At 5 it swings over to
  // -5, then halves again until it rests at 0.
  EXPECT_THAT(offsets, testing::ElementsAre(80, 40, 20, 10, 5, -5, -2.5, -1.25, 0));
}

TEST(Encyclopedia, EveryEntryFitsItsPageAndBreaksCleanly) {
  constexpr TextView kNeverFirst = u"、。ーぁぃぅぇぉっゃゅょ ";
  Save save = started_save();
  save.zukanflg.fill(true);
  Headless host;
  host.start_at_home(save);
  open_enemy_pages(host);
  for (int kind = 1; kind <= teki_boss_king; ++kind) {
    // Long enough for each entry to be typed to its end, which the comparison of the whole text
    // confirms.
    host.step(91);
    const std::vector<Text> lines = typed_lines(host);
    Text whole;
    for (const Text& line : lines) {
      EXPECT_EQ(kNeverFirst.find(line.front()), TextView::npos) << to_utf8(line);
      whole += line;
    }
    // Joining the lines must give back the entry exactly, so a line break may neither drop nor add
    // a character.
    ASSERT_EQ(to_utf8(whole), to_utf8(zukansetumeilist(kind)));
    EXPECT_EQ(lines.front().size(), 19U);
    EXPECT_EQ(whole.back(), u'。');
    host.save_frame("enemy-" + std::to_string(kind));
    tap_caption(host, u"つぎ");
  }
}

TEST(Encyclopedia, AsksBeforeOpeningTheHomePageAndReplaysTheOpening) {
  Headless host;
  host.start_at_home();
  open_screen(host, menuphase_zukan);
  host.save_frame("encyclopedia");
  tap_caption(host, u"つくったとこ");
  // The address opens after the second question is answered with yes; a no leaves the list of
  // opened ones empty.
  tap_caption(host, u"よくない");
  EXPECT_TRUE(host.system.opened_urls.empty());
  tap_caption(host, u"つくったとこ");
  tap_caption(host, u"よい");
  EXPECT_THAT(host.system.opened_urls, testing::ElementsAre(PUBLISHER_URL));
  host.save_frame("notice");

  tap_back(host);
  tap_caption(host, u"おーぷにんぐ");
  host.step_to(phase_movie);
  EXPECT_EQ(host.game().scene.moviephase, moviephase_arasuji);
}

}  // namespace
}  // namespace vostrel
