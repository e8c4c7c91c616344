#pragma once

#include <vector>

#include "core/game.h"
#include "core/text.h"

// What both sides build an action's results with. Hit points change only when those are played
// back, so every hit of an action picks its target by the hit points before it.
namespace vostrel {

enum BattleSide { dbmikata = 1, dbteki };  // the party, and the monsters

// The units of a side that are on their feet.
std::vector<int> standing_units(const Fight& fight, BattleSide side);
// A random unit of a side or, if that one has fallen, the next that stands.
int pick_target(Game& game, BattleSide side);
// The target of a party member's hit, and of a monster's.
inline int mikatage(Game& game) { return pick_target(game, dbteki); }
inline int tekitage(Game& game) { return pick_target(game, dbmikata); }

void add_message(Fight& fight, Text text);
// A message that begins with the acting unit's name.
void announce(Fight& fight, TextView deed);
// A hit, and the message that states its damage.
void add_hit(Fight& fight, Amount dbdamage, int dbtage);
// Ends the choosing: the results are played back from this frame on.
void begin_playback(Fight& fight);

// The record of the companion whose turn it is.
inline Companion& acting_companion(Game& game) {
  return game.s.dbnakama[game.dungeon.fight.acting().dbtaiou];
}
// Says whose turn it is.
void print_turn(Game& game);

}  // namespace vostrel
