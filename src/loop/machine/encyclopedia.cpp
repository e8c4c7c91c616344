/*
 * Runs the vending machine's book for one frame, picking a page by zukanphase: the top page, the
 * enemies met so far, or a notice that leads to a web page. Opening the enemy pages builds
 * zukanlist from the save's flags, and page.zukanpage is then an index into that list. Picture,
 * slide and typed text each move on one step as they are drawn, so their pace follows the frames.
 */
#include <cmath>

#include "battle/enemy_kinds.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/transition.h"
#include "loop/machine/descriptions.h"
#include "loop/machine/screens.h"
#include "loop/machine/widgets.h"

namespace vostrel {
namespace {

constexpr Cell kBackdrop{buf_haikei, 0, 0, 236, 96};
constexpr Position kLeftButton{16, 190};
constexpr Position kRightButton{128, 190};
constexpr int kLineLength = 18;  // the first line takes one more

bool page_button(Game& game, TextView caption, Position at) {
  if (!wide_button(game, caption, at)) return false;
  play(game, se_jihanki);
  return true;
}

void open_enemy_pages(const Save& save, Encyclopedia& book) {
  // Rebuilt on each opening, in order of kind. The page is reset with it, because an index kept
  // from an older list could point at another enemy.
  book.zukanlist.clear();
  for (int kind = teki_ankou; kind <= teki_boss_king; ++kind) {
    if (save.zukanflg[kind]) book.zukanlist.push_back(kind);
  }
  book.page = {};
  book.zukanphase = zukanphase_tekizukan;
}

void run_top_page(Game& game, Encyclopedia& book) {
  panel_title(game, u"ずかんです");
  if (page_button(game, u"てきずかん", wide_button_place(0))) open_enemy_pages(game.s, book);
  if (page_button(game, u"おーぷにんぐ", wide_button_place(1))) {
    game.scene.moviephase = moviephase_arasuji;
    trans(game, phase_movie_init);
  }
  if (page_button(game, u"つくったとこ", wide_button_place(2))) {
    book.zukanphase = zukanphase_ostrivannotice;
  }
}

// The picture slides in, overshoots once and settles.
void slide(EnemyPage& page) {
  // From 80 the offset runs 40, 20, 10, 5, 2.5. That last value is within 3, so it becomes -5
  // once, and then -2.5, -1.25 and 0 follow. zukanxflg keeps the bounce from repeating.
  page.zukanx /= 2;
  if (std::abs(page.zukanx) <= 1) page.zukanx = 0;
  if (!page.zukanxflg && std::abs(page.zukanx) <= 3) {
    page.zukanxflg = true;
    page.zukanx *= -2;
  }
}

void show_picture(Game& game, EnemyPage& page, const EnemyKindRow& enemy) {
  const Cell picture = enemy.tekigazopos.frame(page.zukanani);
  panel_draw(game, kBackdrop, 6, 20);
  // Centred on (126, 68) whatever the picture's size. Drawing comes before slide(), so a new page
  // is first seen at its full offset.
  panel_draw(game, picture, 126 - 0.5 * picture.w + page.zukanx, 68 - 0.5 * picture.h);
  slide(page);
  if (tick(page.zukananis, 3)) page.zukanani = (page.zukanani + 1) % enemy.frames;
}

void type_description(Game& game, EnemyPage& page, TextView description) {
  Text typed;
  // The text is put together anew each frame, up to and including index zukanmojicnt. Breaks
  // follow indices 18 and 36, which gives lines of 19, 18 and 18 characters. Index 0 is read at
  // once, so a description needs at least one character.
  for (int i = 0; i <= page.zukanmojicnt; ++i) {
    typed += description[i];
    if (i > 0 && i % kLineLength == 0) typed += u'\n';
  }
  panel_print(game, typed, 6, 120);
  // Stops at the last index, which keeps the loop above within the description.
  if (page.zukanmojicnt + 1 < std::ssize(description)) ++page.zukanmojicnt;
}

void turn_page(Encyclopedia& book, int step) {
  const auto count = static_cast<int>(book.zukanlist.size());
  // Adding count keeps the remainder from going negative: with 5 pages, back from page 0 gives (0
  // - 1 + 5) % 5 = 4. The list must not be empty. Replacing the whole page restarts the typing,
  // and the sign of step decides the side from which the picture enters.
  book.page = {.zukanpage = (book.page.zukanpage + step + count) % count, .zukanx = 80.0 * step};
}

void run_enemy_pages(Game& game, Encyclopedia& book) {
  if (book.zukanlist.empty()) {
    panel_title(game, u"だれともであっていないでした");
    return;
  }
  // The number in the title is the kind, not the place in the list, so it skips the enemies not
  // yet met.
  const int kind = book.zukanlist[book.page.zukanpage];
  panel_title(game,
              Text(u"P").append(digits(kind)).append(u" ").append(kEnemyKinds[kind].zukannamelist));
  show_picture(game, book.page, kEnemyKinds[kind]);
  type_description(game, book.page, zukansetumeilist(kind));
  if (page_button(game, u"まえ", kLeftButton)) turn_page(book, -1);
  if (page_button(game, u"つぎ", kRightButton)) turn_page(book, 1);
}

void ostrivanjump(Game& game) { game.platform.system.open_url(PUBLISHER_URL); }

void run_notice_page(Game& game, Encyclopedia& book) {
  panel_print(game,
              u"おすとりばんしゅっぱんのほーむぺーじ\nにとびます。ぶらうざがたちあがる\nけど?", 16,
              96);
  if (wide_button(game, u"よい", kLeftButton)) ostrivanjump(game);
  if (page_button(game, u"よくない", kRightButton)) book.zukanphase = zukanphase_top;
}

}  // namespace

void run_encyclopedia(Game& game) {
  Encyclopedia& book = game.machine.encyclopedia;
  switch (book.zukanphase) {
    case zukanphase_top: run_top_page(game, book); break;
    case zukanphase_tekizukan: run_enemy_pages(game, book); break;
    case zukanphase_ostrivannotice: run_notice_page(game, book); break;
  }
  offer_way_back(game, book.zukanphase, zukanphase_top);
}

}  // namespace vostrel
