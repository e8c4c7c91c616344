/*
 * Builds the queue of results, dbke, that an action leaves for playback, and answers who can be
 * hit. The units of both sides share one array, party first, and units_of turns a side into its
 * part of it. Callers add messages and hits in the order they are to be seen, then call
 * begin_playback.
 */
#include "dungeon/battle/action.h"

#include <utility>

#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr std::size_t kLongestLine = 25;  // that the screen has room for

struct UnitRange {
  int first;
  int count;
};

UnitRange units_of(const Fight& fight, BattleSide side) {
  if (side == dbmikata) return {0, fight.dbmikazu};
  return {fight.dbmikazu, fight.dbzenninzu() - fight.dbmikazu};
}

}  // namespace

std::vector<int> standing_units(const Fight& fight, BattleSide side) {
  const auto [first, count] = units_of(fight, side);
  std::vector<int> standing;
  for (int unit = first; unit < first + count; ++unit) {
    if (fight.dbunit[unit].hp > 0) standing.push_back(unit);
  }
  return standing;
}

int pick_target(Game& game, BattleSide side) {
  const Fight& fight = game.dungeon.fight;
  const auto [first, count] = units_of(fight, side);
  const int drawn = rnd(game, count);
  // Walks on from the drawn unit and wraps within the side: with monsters 2 to 4 and a draw of 2
  // it tries 4, 2, 3. With none standing, the drawn one is returned.
  for (int steps = 0; steps < count; ++steps) {
    const int unit = first + (drawn + steps) % count;
    if (fight.dbunit[unit].hp > 0) return unit;
  }
  return first + drawn;
}

void add_message(Fight& fight, Text text) {
  fight.dbke.emplace_back(result::Message{std::move(text)});
}

void announce(Fight& fight, TextView deed) { add_message(fight, fight.acting().name + Text(deed)); }

void add_hit(Fight& fight, Amount dbdamage, int dbtage) {
  fight.dbke.emplace_back(result::Attack{dbdamage, dbtage});
  // The particle counts towards the line too: a name of 12 letters makes 14, a three-digit harm
  // 11, and with the space that is 26, one over kLongestLine.
  const Text victim = fight.dbunit[dbtage].name + u" に";
  const Text harm = digits(dbdamage) + u" の だめーじ!";
  // A boss's long name and a heavy blow do not fit on one line.
  const bool fits = victim.size() + 1 + harm.size() <= kLongestLine;
  add_message(fight, victim + (fits ? u' ' : u'\n') + harm);
}

void begin_playback(Fight& fight) {
  fight.db = db_kekka;
  fight.dbkeyomi = 0;
  fight.dbketim = 0;
  fight.dbkoitutim = 0;
}

void print_turn(Game& game) {
  print(game.screen, game.dungeon.fight.acting().name + u" の ばん", 16, 320, kLightText);
}

}  // namespace vostrel
