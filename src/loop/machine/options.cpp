/*
 * Offers the quality, volume and debug choices, and erases the save after a chain of
 * confirmations. shokikasuruka decides between the two: at 0 the options are shown, and above 0 it
 * is the number of chain buttons on show. Erasing sets phase_shokika, after which the way back to
 * the menu is no longer offered.
 */
#include <array>

#include "core/sound.h"
#include "loop/machine/screens.h"
#include "loop/machine/widgets.h"
#include "loop/sliders.h"

namespace vostrel {
namespace {

void set_quality(Game& game, Quality quality) {
  // The save remembers the choice, while the display has to be told separately for it to take
  // effect.
  game.s.qua = quality;
  game.platform.display.set_quality(quality);
}

void feed_carrots(Game& game) {
  for (Amount& fertiliser : game.s.ninjinexp) fertiliser += 1'000'000;
}

struct Option {
  TextView opmoji;  // its button's caption
  void (*choose)(Game&);
};

// Those after the first three belong to the debug mode.
constexpr int kOrdinaryOptions = 3;
constexpr std::array<Option, 6> kOptions{{
    {u"がしつたかめ", [](Game& game) { set_quality(game, Quality::kHigh); }},
    {u"がしつひくめ", [](Game& game) { set_quality(game, Quality::kLow); }},
    {u"しょきか", [](Game& game) { game.machine.shokikasuruka = 1; }},
    {u"ぜんぶめん", [](Game& game) { game.s.stagedispflg.fill(true); }},
    {u"にんじんだす", feed_carrots},
    {u"でばっぐおわり", [](Game& game) { game.debugmode = false; }},
}};

// Each has to be tapped before the next appears.
constexpr std::array<TextView, 8> kEraseChain{u"するの?",  u"まじで?", u"やるよ?", u"ほんとに?",
                                              u"しょきか", u"するよ?", u"つぎが",  u"さいご"};

void offer_options(Game& game) {
  const auto count = game.debugmode ? std::ssize(kOptions) : kOrdinaryOptions;
  for (int i = 0; i < count; ++i) {
    if (wide_button(game, kOptions[i].opmoji, wide_button_place(i))) {
      play(game, se_jihanki);
      kOptions[i].choose(game);
    }
  }
  voltyou(game, 40, 248);
}

void erase_record(Game& game) {
  game.platform.store.clear();
  // Clearing the store alone would leave the old record in game.s, so both are reset.
  game.s = {};
  game.phase = phase_shokika;
  stop_music(game);
}

void run_erase_chain(Game& game) {
  int& shown = game.machine.shokikasuruka;
  panel_print(game, u"しょきか(せーぶをけすよ?)", 6, 20);
  // Only the last button shown takes a tap. With shown at 3, buttons 0 and 1 are merely drawn and
  // button 2 is live. A tap on the eighth button makes shown 9, which is past the chain and erases
  // the record.
  for (int i = 0; i < shown && i < std::ssize(kEraseChain); ++i) {
    if (i + 1 < shown) {
      draw_wide_button(game, kEraseChain[i], wide_button_place(i));
    } else if (wide_button(game, kEraseChain[i], wide_button_place(i))) {
      play(game, se_jihanki2);
      ++shown;
    }
  }
  if (shown > std::ssize(kEraseChain)) erase_record(game);
}

}  // namespace

void run_options(Game& game) {
  panel_title(game, u"おぷしょんです");
  if (game.machine.shokikasuruka == 0) offer_options(game);
  // A separate test, not an else, so that choosing to erase starts the chain within the same
  // frame.
  if (game.machine.shokikasuruka > 0) run_erase_chain(game);
  if (game.phase != phase_shokika) offer_way_to_menu(game);
}

}  // namespace vostrel
