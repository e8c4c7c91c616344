// Buying and selling bows.
#include <array>
#include <optional>

#include "core/bows.h"
#include "core/numbers.h"
#include "core/save_record.h"
#include "core/sound.h"
#include "loop/machine/screens.h"
#include "loop/machine/stat_list.h"
#include "loop/machine/widgets.h"

namespace vostrel {
namespace {

// By SellStep.
constexpr std::array<TextView, 4> kQuestions{u"", u"うるの?", u"うるの?\nまじで?",
                                             u"うるの?\nまじで?\nほんとうに?"};

// One row of the buy screen. `kind` becomes 0 when the bow is bought.
void offer_bow(Game& game, int& kind, double y, std::optional<int> free_place) {
  // Bound before kind is tested, so the table needs a row 0 as well. It refers to the table, so
  // clearing kind later does not change the price.
  const BowKindRow& bow = kBowKinds[kind];
  const Position button{160, y};
  if (kind != 0) {
    panel_draw(game, bow_icon(kind), 6, y);
    panel_print(game, Text(bow.yuminame) + u"\n" + digits(bow.yuminedan) + u"えん", 48, y + 10);
  }
  // Sold out, no room or too little money. This test comes first, so free_place is only read below
  // when it holds a place.
  if (kind == 0 || !free_place || game.s.jkane < bow.yuminedan) {
    draw_greyed_small_button(game, u"かえぬ", button);
  } else if (small_button(game, u"かう", button)) {
    callyumi(game.s, *free_place, kind);
    game.s.jkane -= bow.yuminedan;
    // Cleared last, since callyumi still needs it. This writes into the line-up itself, so the row
    // stays empty on later frames.
    kind = 0;
    play(game, se_jihanki3);
  }
}

Amount sell_price(const Bow& bow) {
  // Each level adds a quarter of the shop price: a bow priced 100 at level 2 sells for 100 + 0.25
  // * 100 * 2 = 150, subject to cap_money.
  const int price = kBowKinds[bow[yumi_kind]].yuminedan;
  return cap_money(cut<Amount>(price + 0.25 * price * bow[yumi_lv]));
}

void pick_bow_to_sell(Game& game) {
  for (int place = 0; place < yumikazu; ++place) {
    const Position at = show_bag_place(game, place);
    // The equipped bow cannot be picked, since selling it would leave jequip pointing at an
    // emptied place.
    if (place != game.s.jequip && !is_empty(game.s.yumi[place]) && square_tapped(game, at)) {
      game.machine.sale = {uruphase_confirm, place};
      play(game, se_jihanki);
      break;
    }
  }
  panel_print(game, u"そうびちゅうのものはうれない", 6, 120);
}

void confirm_sale(Game& game) {
  Sale& sale = game.machine.sale;
  Bow& bow = game.s.yumi[sale.uruyatu];
  // Worked out while the bow still has its kind, which the sale sets to 0 further down.
  const Amount price = sell_price(bow);
  panel_draw(game, bow_icon(bow[yumi_kind]), 100, 36);
  panel_print(game, bow_title(bow), 6, 88);
  print_centred(game.screen, u"うりね " + digits(price) + u"えん", menux + 124, menuy + 119);
  panel_print(game, kQuestions[sale.uruphase], 100, 132);
  if (!small_button(game, u"はい", {100, 184})) return;

  play(game, se_jihanki);
  // A yes before the last question only moves on to the next one. No money or bow changes hands
  // until uruphase_confirm2 is answered.
  if (sale.uruphase != uruphase_confirm2) {
    sale.uruphase = static_cast<SellStep>(sale.uruphase + 1);
    return;
  }
  game.s.jkane += price;
  bow[yumi_kind] = 0;
  sale.uruphase = uruphase_select;
  game.machine.menuphase = menuphase_start;
}

}  // namespace

void run_buy_screen(Game& game) {
  panel_title(game, u"かってください");
  // Looked up once and shared by all rows. It has no value when the bag is full, and then each row
  // is greyed.
  const std::optional<int> free_place = first_empty_place(game.s);
  if (!free_place) panel_print(game, u"もちものがいっぱい なのよー", 6, 18);
  int y = 30;
  for (int& kind : game.home.jihanlineup) {
    offer_bow(game, kind, y, free_place);
    y += 70;
  }
  offer_way_to_menu(game);
}

void run_sell_screen(Game& game) {
  SellStep& step = game.machine.sale.uruphase;
  panel_title(game, u"うるものをえらびなさい");
  // Only one of the two runs in a frame, so the tap that picks a bow cannot also answer the first
  // question.
  if (step == uruphase_select) {
    pick_bow_to_sell(game);
  } else {
    confirm_sale(game);
  }
  offer_way_back(game, step, uruphase_select);
}

}  // namespace vostrel
