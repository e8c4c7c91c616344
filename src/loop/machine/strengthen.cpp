/*
 * Sells raises of the equipped bow's stats, each of which also adds a level to the bow. The price
 * grows with the level and is worked out once, before the buttons run, so all of them ask the same
 * in a frame. Changes go straight into the save.
 */
#include <algorithm>

#include "battle/spawn.h"
#include "core/bows.h"
#include "loop/flourish.h"
#include "loop/machine/screens.h"
#include "loop/machine/stat_list.h"
#include "loop/machine/widgets.h"

namespace vostrel {
namespace {

constexpr Cell kGreyedButton{buf_gamen, 144, 800, 104, 48};

void offer(Game& game, const Strengthening& choice, Position at, Amount kaizouhi) {
  Bow& bow = equipped_bow(game.s);
  // A reference into the bow, so that the raise below changes the save itself.
  int& value = bow[choice.kaizoukoumoku];
  const int cap = kBowSlots[choice.kaizoukoumoku].yumimax;
  const Text caption = Text(choice.kaizoumoji[0]) + u"\n" + Text(choice.kaizoumoji[1]);
  // This branch draws without testing for a tap, so a raise needs both room below the cap and
  // enough money.
  if (value >= cap || game.s.jkane < kaizouhi) {
    draw_wide_button(game, caption, at, kGreyedButton);
  } else if (wide_button(game, caption, at, kWideButtonFace)) {
    game.s.jkane -= kaizouhi;
    // The last raise may be a partial one at the full price: 98 plus 5 under a cap of 100 gives
    // 100.
    value = std::min(value + choice.kaizoudaka, cap);
    ++bow[yumi_lv];
    flourish(game, menux + 124, menuy + 60);
    callefe(game, kind_lvup, menux + 124, menuy + 72);
  }
}

// The list, and the buttons that raise it at the cost `kaizouhi`.
void kaizou(Game& game, Amount kaizouhi) {
  list_strengths(game);
  for (int i = 0; i < std::ssize(kStrengthenings); ++i) {
    offer(game, kStrengthenings[i], wide_button_place(i, 136), kaizouhi);
  }
}

}  // namespace

void run_strengthen_screen(Game& game) {
  const Bow& bow = equipped_bow(game.s);
  // A bow without levels costs 50, and one at level 3 costs 3 * 75 + 50 = 275.
  const Amount kaizouhi = Amount{bow[yumi_lv]} * 75 + 50;
  panel_title(game, u"ゆみをつよめます");
  offer_way_to_menu(game);
  panel_print(game, u"きょうかひ " + digits(kaizouhi) + u"えん", 6, 20);
  panel_draw(game, bow_icon(bow[yumi_kind]), 100, 36);
  kaizou(game, kaizouhi);
}

}  // namespace vostrel
