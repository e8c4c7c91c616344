/*
 * Runs the panels that open during exploration: eating dishes, buying them and using the
 * companions' field skills. Each menu routine handles one frame and draws before it reads taps, so
 * a changed count or purse shows on the next frame. The item menu and the store share one panel
 * and one set of buttons, and both work on the counts in the save. The close bar is tested last
 * and sets the phase back to the map.
 */
#include "dungeon/menus.h"

#include <algorithm>

#include "core/sound.h"
#include "dungeon/events.h"
#include "dungeon/items.h"
#include "dungeon/layout.h"
#include "dungeon/party.h"

namespace vostrel {
namespace {

constexpr Cell kItemPanel{buf_dungeon, 640, 512, 320, 144};
constexpr Cell kSkillPanel{buf_dungeon, 640, 656, 320, 144};
constexpr Area kGatherButton{16, 352, 160, 432};
constexpr Area kHolyWaterButton{176, 352, 304, 432};
constexpr int kFieldSkillCost = 10;

constexpr Area dish_button(int item) { return {32.0 + 64 * item, 344, 96.0 + 64 * item, 408}; }

void print_under_dish(Screen& screen, TextView text, int item, double y) {
  pos(screen, dish_button(item).left + 4, y);
  mes(screen, text);
}

void close_on_tap(Game& game) {
  if (airbutton(game, kMenuCloseBar)) game.dungeon.dungephase = dungephase_map;
}

// These return whether they did any good.

bool top_up(int& points, int maximum, const Dish& dish) {
  // A bar at 90 of 100 gains 10 from a portion of 30. A full bar gains 0, which counts as no help.
  const int gain = std::min(dish.portion(maximum), maximum - points);
  if (gain > 0) points += gain;
  return gain > 0;
}

bool feed(int& hp, int hpmax, const Dish& dish) {
  // A dish that revives does nothing for the living, and a healing one nothing for those at 0.
  const Remedy needed = hp > 0 ? kRestoreHp : kRevive;
  return dish.remedy == needed && top_up(hp, hpmax, dish);
}

bool feed(Companion& mole, const Dish& dish) {
  if (dish.remedy == kRestoreMp) return mole.dbhp > 0 && top_up(mole.dbmp, mole.dbmpmax, dish);
  return feed(mole.dbhp, mole.dbhpmax, dish);
}

bool feed_party(Game& game, const Dish& dish) {
  bool helped = feed(game.rabbit.jhp, game.s.jhpmax, dish);
  for (const int n : {kMoru, kDoryu}) {
    // One dish serves the hero and both moles. Each feed has to run, so its result is tested by
    // itself; joined to helped with an "or", it would be skipped once someone had been helped.
    if (feed(game.s.dbnakama[n], dish)) helped = true;
  }
  return helped;
}

bool pay_for_skill(Companion& mole) {
  if (mole.dbmp < kFieldSkillCost) return false;
  mole.dbmp -= kFieldSkillCost;
  return true;
}

// The two field skills return the event that tells how it went.

TextView gather_arrows(Game& game) {
  // A full quiver is reported before payment, so that tap costs no MP.
  if (game.dungeon.dbya >= game.dungeon.dbyamax) return kNothingToGatherEvent;
  return pay_for_skill(game.s.dbnakama[kMoru]) ? kGatherEvent : kNoMpEvent;
}

TextView spread_holy_water(Game& game) {
  if (game.dungeon.dseisui) return kAlreadySpreadEvent;
  if (!pay_for_skill(game.s.dbnakama[kDoryu])) return kNoMpEvent;
  game.dungeon.dseisui = true;
  return kHolyWaterEvent;
}

void offer_skill(Game& game, int companion, const Area& button, TextView (*skill)(Game&)) {
  if (!game.s.dbnakamaflg[companion]) {
    cover_button(game.screen, button);
  } else if (airbutton(game, button)) {
    start_event(game.dungeon, skill(game));
  }
}

}  // namespace

void itemDraw(Game& game) {
  draw_lower_panel(game.screen, kItemPanel);
  for (int item = 0; item < kItemCount; ++item) {
    const Text count = digits(game.s.ditemnum[item]) + u"こ";
    print(game.screen, count, dish_button(item).left + 4, 395, kLightText);
    print_under_dish(game.screen, ditemlist[item].label, item, 416);
  }
}

std::optional<int> tapped_item(Game& game) {
  for (int item = 0; item < kItemCount; ++item) {
    if (airbutton(game, dish_button(item))) return item;
  }
  return std::nullopt;
}

void dungeonItem(Game& game) {
  itemDraw(game);
  if (const auto item = tapped_item(game)) {
    play(game, se_popin);
    int& count = game.s.ditemnum[*item];
    // The stock is tested first because feed_party changes HP and MP as it goes. A dish that
    // helped nobody is kept.
    if (count > 0 && feed_party(game, ditemlist[*item])) --count;
  }
  close_on_tap(game);
}

void dungeonShop(Game& game) {
  Save& save = game.s;
  itemDraw(game);
  for (int item = 0; item < kItemCount; ++item) {
    print_under_dish(game.screen, digits(ditemlist[item].price) + u"えん", item, 426);
  }
  print(game.screen, u"しょじきん " + digits(save.jkane) + u"えん", 6, 322, kLightText);
  // The tap is tested before item is dereferenced. Having exactly the price is enough and leaves
  // 0.
  if (const auto item = tapped_item(game); item && save.jkane >= ditemlist[*item].price) {
    save.jkane -= ditemlist[*item].price;
    ++save.ditemnum[*item];
    play(game, se_popin);
  }
  close_on_tap(game);
}

void dungeonWaza(Game& game) {
  draw_lower_panel(game.screen, kSkillPanel);
  offer_skill(game, kMoru, kGatherButton, gather_arrows);
  offer_skill(game, kDoryu, kHolyWaterButton, spread_holy_water);
  close_on_tap(game);
}

}  // namespace vostrel
