/*
 * Carries out a player's errands on the home field by tapping fixed points of the screen and
 * reading the game's state to see when to go on. The errands are layered: walking leads to the
 * machine or the map, opening a screen builds on that, and buying, equipping or selling adds the
 * last taps. Most checks here are expectations, which record a failure but let the errand
 * continue.
 */
#include "support/errands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/stage_graph.h"

namespace vostrel {
namespace {

// The tap ends with a frame of its own; the further one shows what that led to.
void tap_and_look(Headless& host, double x, double y) {
  host.tap(x, y);
  host.step();
}

// The n-th of the machine's wide buttons, whose top row is at `top`.
void tap_wide_button(Headless& host, int n, int top) {
  // Two to a row: button 3 is in row 1, at x 196 and 74 below `top`.
  const int row = n / 2;
  tap_and_look(host, 84 + 112 * (n % 2), top + 24 + 50 * row);
}

}  // namespace

void walk_to(Headless& host, int x) {
  const Game& game = host.game();
  const auto ground_is_free = [&] {
    return game.machine.menuphase == menuphase_mada && game.map.stageselectflg != kMapOpen;
  };
  if (!ground_is_free()) {
    // Holds the side away from the hero, which leads him off the edge where the machine or the map
    // has opened.
    host.press(game.rabbit.jx < yoko / 2 ? 280 : 40, 400);
    host.step_until(ground_is_free, 30);
    host.release();
    host.step();
  }
  host.tap(x, 325);
  host.step_until([&] { return game.rabbit.jx == x; }, 120);
}

void drag(Headless& host, Position from, Position to) {
  host.press(from.x, from.y);
  host.step();
  host.move(to.x, to.y);
  host.step(7);
  host.release();
  host.step();
}

void tap_caption(Headless& host, TextView caption) {
  const auto& texts = host.reader.texts;
  const auto line = std::find_if(texts.begin(), texts.end(),
                                 [&](const auto& drawn) { return drawn.text == caption; });
  // A failed ASSERT returns from this function, so the end iterator is not read below. The caller
  // still goes on.
  ASSERT_NE(line, texts.end()) << to_utf8(caption) << " is not on the screen";
  tap_and_look(host, line->x + 6, line->y + 6);
}

void harvest(Headless& host, int carrot, Harvest use) {
  walk_to(host, ninjinx[carrot]);
  host.tap(use == Harvest::kEat ? 100 : 220, 160);
}

void open_machine(Headless& host) {
  const Game& game = host.game();
  if (game.rabbit.jx <= 270) walk_to(host, 280);
  // The button that reopens the machine lies where its back button does.
  for (int taps = 0; taps < 3 && game.machine.menuphase != menuphase_start; ++taps) tap_back(host);
  EXPECT_EQ(game.machine.menuphase, menuphase_start);
}

void open_screen(Headless& host, MenuPhase screen) {
  open_machine(host);
  // The buttons follow the order of the MenuPhase values, starting with menuphase_soubi as button
  // 0.
  tap_wide_button(host, screen - menuphase_soubi, 84);
  EXPECT_EQ(host.game().machine.menuphase, screen);
}

void tap_back(Headless& host) { tap_and_look(host, 296, 224); }

void tap_bag_place(Headless& host, int place) {
  // The bag lies 40 lower on this one screen. Place 5 is column 1 of row 1: x 112, and y 140 on
  // the others.
  const int top = host.game().machine.menuphase == menuphase_gousei ? 108 : 68;
  const int row = place / 4;
  tap_and_look(host, 56 + 56 * (place % 4), top + 24 + 48 * row);
}

void buy(Headless& host, int offer) {
  open_screen(host, menuphase_kau);
  tap_and_look(host, 200, 102 + 70 * offer);
}

void equip(Headless& host, int place) {
  open_screen(host, menuphase_soubi);
  tap_bag_place(host, place);
}

void choose_special_move(Headless& host, SpecialMove move) {
  open_screen(host, menuphase_hissatu);
  tap_and_look(host, 44 + 48 * move, 262);
}

void strengthen(Headless& host, int button) {
  // Already on the screen, it stays there, so repeated calls just press further buttons.
  if (host.game().machine.menuphase != menuphase_kaizou) open_screen(host, menuphase_kaizou);
  tap_wide_button(host, button, 184);
}

void combine(Headless& host, int first, int second) {
  open_screen(host, menuphase_gousei);
  tap_bag_place(host, first);
  tap_bag_place(host, second);
  tap_and_look(host, 230, 105);
}

void sell(Headless& host, int place) {
  open_screen(host, menuphase_uru);
  tap_bag_place(host, place);
  for (int question = 0; question < 3; ++question) tap_and_look(host, 140, 256);
}

void open_map(Headless& host) {
  const StageMap& map = host.game().map;
  if (map.stageselectflg != kMapOpen || map.card.sl_confirm != kNoCard) {
    // From nearer the edge he first steps out to 60, so that the walk to 40 approaches it anew.
    if (host.game().rabbit.jx < 60) walk_to(host, 60);
    walk_to(host, 40);
  }
  EXPECT_EQ(map.stageselectflg, kMapOpen);
}

void open_card(Headless& host, int stage) {
  const StageMap& map = host.game().map;
  open_map(host);
  const auto icon_x = [&] { return iconpos[stage].x + 16 - map.selx; };
  for (int drags = 0; drags < 4 && (icon_x() < 16 || icon_x() > 304); ++drags) {
    // The way to the middle, cut to 300 so that both ends of the drag stay between x 10 and 310.
    // An icon at 400 needs -240: the finger goes from 280 to 40.
    const double shift = std::clamp(160 - icon_x(), -300.0, 300.0);
    drag(host, {160 - shift / 2, 150}, {160 + shift / 2, 150});
  }
  host.tap(icon_x(), iconpos[stage].y + 16);
  host.step_until([&] { return map.card.sl_contim == 10; }, 9);
  EXPECT_EQ(host.game().battle.genstage, stage);
}

void start_stage(Headless& host, int stage) {
  open_card(host, stage);
  host.tap(160, 172);
  EXPECT_TRUE(host.game().transition.transflg);
}

}  // namespace vostrel
