/*
 * Chooses a move for the acting monster by a weighted draw from a table and queues what it does.
 * The deed is announced first, then the tactic decides how many hits follow and on whom; each hit
 * rolls its own damage and passes through the earth wall. The wall is worn here, while the results
 * are queued, whereas hit points stay untouched until playback.
 */
#include "dungeon/battle/monster_turn.h"

#include "core/numbers.h"
#include "dungeon/battle/action.h"
#include "dungeon/battle/monsters.h"

namespace vostrel {
namespace {

constexpr int kWallWear = 5;

enum Tactic {
  kIdle,
  kSingle,
  kWholeParty,
  kMaybeTwice,
  kShortCombo,  // 2 to 4 hits
  kLongCombo,   // 3 to 5
};

struct Damage {
  int base = 0;
  int range = 0;
};

struct Move {
  MonsterKind kind;
  int chances;  // how many faces of the kind's die it has
  Tactic tactic;
  TextView deed;    // follows the monster's name
  Damage damage{};  // left out where it is the monster's own
};

// The order of the rows does not matter, but each kind that can appear needs at least one with
// chances, since roll_move must have something to draw. The sum is free: the giant zombie's die
// has three faces, the others ten.
constexpr Move kMoves[] = {
    {mon_hitodama, 4, kIdle, u" は ふわふわただよっている"},
    {mon_hitodama, 6, kSingle, u" の しんれいこうげき!"},
    {mon_wisp, 4, kIdle, u" は ふわふわただよっている"},
    {mon_wisp, 2, kWholeParty, u" の かくさんがすこうげき!", {5, 10}},
    {mon_wisp, 4, kSingle, u" の しんれいこうげき!"},
    {mon_poltergeist, 3, kIdle, u" は ちかちかひかっている"},
    {mon_poltergeist, 3, kWholeParty, u" は しょうげきはをはなった!", {15, 10}},
    {mon_poltergeist, 4, kSingle, u" の しんれいこうげき!"},
    {mon_haunted_flat, 1, kIdle, u" は ぶきみなおとをたてている"},
    {mon_haunted_flat, 5, kWholeParty, u" は さけびごえをあげた!", {35, 10}},
    {mon_haunted_flat, 4, kSingle, u" の しんれいこうげき!"},
    {mon_skull, 5, kSingle, u" は きりかかってきた!"},
    {mon_skull, 5, kSingle, u" の ほねほねけん!"},
    {mon_calcium, 5, kSingle, u" は きりかかってきた!"},
    {mon_calcium, 5, kSingle, u" は たてでなぐってきた!"},
    {mon_black_belt, 5, kSingle, u" は きりかかってきた!"},
    {mon_black_belt, 5, kSingle, u" の つばめがえし!"},
    {mon_ghoul, 8, kSingle, u" は かみついてきた!"},
    {mon_ghoul, 2, kIdle, u" は うろうろしている"},
    {mon_zombie, 8, kSingle, u" は かみついてきた!"},
    {mon_zombie, 2, kIdle, u" は うめいている"},
    {mon_worse_zombie, 8, kSingle, u" は かみついてきた!"},
    {mon_worse_zombie, 2, kIdle, u" は きょろきょろしている"},
    {mon_mummy, 5, kSingle, u" の ほうたいこうげき!"},
    {mon_mummy, 5, kSingle, u" の かんおけがため!"},
    {mon_miss_roll, 5, kSingle, u" の ほうたいこうげき!"},
    {mon_miss_roll, 5, kSingle, u" の ひざげり!"},
    {mon_miss_ribbon, 5, kSingle, u" の ほうたいこうげき!"},
    {mon_miss_ribbon, 5, kSingle, u" の りぼんこうげき!"},
    {mon_giant_zombie, 1, kMaybeTwice, u" の かいりきぱんち!"},
    {mon_giant_zombie, 1, kMaybeTwice, u" の ごうりききっく!"},
    {mon_giant_zombie, 1, kMaybeTwice, u" の ぜんりょくたっくる!"},
    {mon_vengeful_ghost, 3, kShortCombo, u" の れんぞくこうげき!"},
    {mon_vengeful_ghost, 3, kWholeParty, u" は しょうげきはをはなった!", {30, 10}},
    {mon_vengeful_ghost, 4, kSingle, u" の しんれいこうげき!"},
    {mon_longest_roll, 5, kLongCombo, u" の れんぞくこうげき!"},
    {mon_longest_roll, 4, kWholeParty, u" は むすうのほうたいを\nはなった!"},
    {mon_longest_roll, 1, kSingle, u" の \nぐるぐるまき!", {500, 500}},
};

const Move& roll_move(Game& game, int kind) {
  // A wisp's die has ten entries: 0 to 3 drift, 4 and 5 spread gas, 6 to 9 strike one target. They
  // point into kMoves, so the move returned outlives the die.
  std::vector<const Move*> die;
  for (const Move& move : kMoves) {
    if (move.kind == kind) die.insert(die.end(), move.chances, &move);
  }
  return *die[rnd(game, static_cast<double>(die.size()))];
}

// The earth wall softens a hit and is worn by it.
int dbkabefunc(Fight& fight, int dbdamage) {
  // A wall of 30 takes 15 from a blow of 50 and then drops to 25, so a later hit of the same
  // action is softened less. The wear ends exactly at 0 if dbkabe is a multiple of kWallWear.
  const int softened = dbdamage - fight.dbkabe * dbdamage / 100;
  if (fight.dbkabe > 0) fight.dbkabe -= kWallWear;
  return softened;
}

int roll_damage(Game& game, const Move& move) {
  Fight& fight = game.dungeon.fight;
  // The range marks a move with damage of its own: {5, 10} gives 5 to 14 before the wall. One with
  // a base but a range of 0 would get the monster's own strength instead.
  const Damage damage =
      move.damage.range > 0 ? move.damage : Damage{fight.acting().strength, fight.acting().range};
  return dbkabefunc(fight, damage.base + rnd(game, damage.range));
}

void hit_someone(Game& game, const Move& move) {
  // Rolled in a statement of its own: as arguments of one call, damage and target could draw their
  // random numbers in either order.
  const int dbdamage = roll_damage(game, move);
  add_hit(game.dungeon.fight, dbdamage, tekitage(game));
}

void hit_everyone(Game& game, const Move& move) {
  Fight& fight = game.dungeon.fight;
  for (const int unit : standing_units(fight, dbmikata)) {
    add_hit(fight, roll_damage(game, move), unit);
  }
}

void hit_maybe_twice(Game& game, const Move& move) {
  hit_someone(game, move);
  if (rnd(game, 2) != 0) return;
  add_message(game.dungeon.fight, u"しかももういっかい!");
  hit_someone(game, move);
}

// The limit is rolled afresh before each hit.
void hit_repeatedly(Game& game, const Move& move, int fewest) {
  // With a fewest of 2 the limit is 2 to 4 each time: a third hit comes in two of three cases, and
  // a fourth in one of three after that.
  for (int hits = 0; hits < fewest + rnd(game, 3); ++hits) hit_someone(game, move);
}

}  // namespace

void take_monster_turn(Game& game) {
  Fight& fight = game.dungeon.fight;
  const Move& move = roll_move(game, fight.acting().dbbanme);
  announce(fight, move.deed);
  switch (move.tactic) {
    case kIdle: break;
    case kSingle: hit_someone(game, move); break;
    case kWholeParty: hit_everyone(game, move); break;
    case kMaybeTwice: hit_maybe_twice(game, move); break;
    case kShortCombo: hit_repeatedly(game, move, 2); break;
    case kLongCombo: hit_repeatedly(game, move, 3); break;
  }
  begin_playback(fight);
}

}  // namespace vostrel
