/*
 * Draws the vending machine's panel and runs one screen on it per frame, chosen by menuphase. The
 * start menu only stores the chosen phase, so that screen first runs on the next frame. Screens
 * come back by setting menuphase to menuphase_start, and the menu then rewinds their steps.
 */
#include "loop/machine/machine.h"

#include <algorithm>
#include <array>

#include "core/sound.h"
#include "loop/machine/screens.h"
#include "loop/machine/widgets.h"

namespace vostrel {
namespace {

constexpr Cell kPanel{buf_gamen, 320, 592, 272, 256};

struct MenuEntry {
  TextView menumoji;  // its button's caption
  void (*run)(Game&);
};

// In the order of MenuPhase, from menuphase_soubi on.
constexpr std::array<MenuEntry, 8> kMenu{{
    {u"そうび", run_equip_screen},
    {u"ひっさつわざ", run_special_move_screen},
    {u"かう", run_buy_screen},
    {u"うる", run_sell_screen},
    {u"きょうか", run_strengthen_screen},
    {u"ごうせい", run_combine_screen},
    {u"ずかん", run_encyclopedia},
    {u"おぷしょん", run_options},
}};

// Element 0 is left out, so it alone does not bring up the menu entry.
bool knows_a_special_move(const Save& save) {
  return std::any_of(save.jhissatuoboe.begin() + 1, save.jhissatuoboe.end(),
                     [](bool learned) { return learned; });
}

// Every screen is entered from the start menu, so this is the one place that rewinds them.
void rewind_screens(Game& game) {
  Machine& machine = game.machine;
  machine.combination.gouseiphase = gouseiphase_select_kotti;
  machine.sale.uruphase = uruphase_select;
  machine.encyclopedia.zukanphase = zukanphase_top;
  machine.shokikasuruka = 0;
  game.sound.volcatch = kNoSlider;
}

void run_start_menu(Game& game) {
  panel_title(game, u"じはんきです");
  rewind_screens(game);
  for (int i = 0; i < std::ssize(kMenu); ++i) {
    // Place, caption and phase all come from i, so a skipped entry leaves its place empty and does
    // not shift the later ones.
    const auto screen = static_cast<MenuPhase>(menuphase_soubi + i);
    if (screen == menuphase_hissatu && !knows_a_special_move(game.s)) continue;
    if (wide_button(game, kMenu[i].menumoji, wide_button_place(i))) {
      game.machine.menuphase = screen;
      play(game, se_jihanki);
    }
  }
  if (silent_back_button(game)) game.home.jihanflg = false;
}

}  // namespace

void run_machine(Game& game) {
  MenuPhase& menuphase = game.machine.menuphase;
  panel_draw(game, kPanel, 0, 0);
  // The first frame after opening: the sound plays once, and the menu already runs in this same
  // frame.
  if (menuphase == menuphase_mada) {
    menuphase = menuphase_start;
    play(game, se_jihanki3);
  }
  if (menuphase == menuphase_start) {
    run_start_menu(game);
  } else {
    // The phases before menuphase_soubi have to be dealt with above, or the index would be
    // negative.
    kMenu[menuphase - menuphase_soubi].run(game);
  }
}

}  // namespace vostrel
