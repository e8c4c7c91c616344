/*
 * Fills fight.dbunit for a new battle, party first and monsters behind. Other code relies on that
 * order: unit 0 is the hero, indices below dbmikazu are the party and the rest are monsters. The
 * party comes from the lasting records, the monsters from a table by floor and from dblist.
 */
#include "dungeon/battle/lineup.h"

#include <algorithm>
#include <initializer_list>

#include "core/numbers.h"
#include "dungeon/battle/monsters.h"
#include "dungeon/party.h"

namespace vostrel {
namespace {

constexpr int kCompanionRange = 7;
constexpr int kGap = 4;  // between two monsters

// Seven slots without a bounds check of its own. The random groups have at most 5, and a larger
// encnumlist must stay within 7.
struct KindList {
  std::array<MonsterKind, 7> kinds{};
  int count = 0;

  constexpr KindList(std::initializer_list<MonsterKind> list = {}) {
    for (const MonsterKind kind : list) add(kind);
  }
  constexpr void add(MonsterKind kind) { kinds[count++] = kind; }
  const MonsterKind* begin() const { return kinds.data(); }
  const MonsterKind* end() const { return kinds.data() + count; }
};

// A list left out is empty, so dbbossderuflg may be set only on a floor with a third entry, or the
// battle has no monsters.
struct Encounters {
  int encnumlist = 0;     // the largest ordinary group
  KindList dbenclist{};   // the kinds that it is drawn from
  KindList dbbosslist{};  // the boss's group, from left to right
};

constexpr KindList kMiddleDepths{mon_wisp, mon_poltergeist, mon_calcium, mon_zombie, mon_miss_roll};
constexpr KindList kDeepest{mon_haunted_flat, mon_black_belt, mon_worse_zombie, mon_miss_ribbon};

// By floor.
constexpr std::array<Encounters, kFloorCount> kEncounters{{
    {3, {mon_hitodama, mon_skull}},
    {3, {mon_hitodama, mon_skull, mon_ghoul}},
    {4, {mon_hitodama, mon_skull, mon_ghoul}},
    {},
    {4, {mon_hitodama, mon_wisp, mon_skull, mon_calcium, mon_ghoul, mon_zombie}},
    {4, {mon_wisp, mon_calcium, mon_ghoul, mon_zombie, mon_mummy, mon_miss_roll}},
    {4,
     {mon_wisp, mon_calcium, mon_zombie, mon_miss_roll},
     {mon_zombie, mon_giant_zombie, mon_zombie}},
    {},
    {4, kMiddleDepths},
    {5, kMiddleDepths},
    {5,
     {mon_wisp, mon_poltergeist, mon_haunted_flat, mon_calcium, mon_black_belt, mon_zombie,
      mon_miss_roll},
     {mon_wisp, mon_poltergeist, mon_vengeful_ghost, mon_poltergeist, mon_wisp}},
    {},
    {5, kDeepest},
    {5, kDeepest},
    {5, kDeepest, {mon_miss_ribbon, mon_longest_roll, mon_black_belt}},
    {},
}};

void line_up_party(Game& game) {
  Fight& fight = game.dungeon.fight;
  // The assignment also drops the units of the last battle, so this has to run before the monsters
  // are added.
  fight.dbunit = {{.name = Text(kHeroName), .hp = game.rabbit.jhp, .hpmax = game.s.jhpmax}};
  for (const int n : {kMoru, kDoryu}) {
    if (!game.s.dbnakamaflg[n]) continue;
    const Companion& mole = game.s.dbnakama[n];
    fight.dbunit.push_back({.name = Text(kCompanionName[n]),
                            .hp = mole.dbhp,
                            .hpmax = mole.dbhpmax,
                            .strength = mole.dbstr,
                            .range = kCompanionRange,
                            .dbtaiou = n});
  }
  // A companion without hit points still takes a place, marked as fallen from the start.
  for (BattleUnit& member : fight.dbunit) member.dbsiniflg = member.hp <= 0;
  // Counted while the list holds the party alone; this number is the border between the sides.
  fight.dbmikazu = fight.dbzenninzu();
}

KindList choose_group(Game& game) {
  const Encounters& floor = kEncounters[game.dungeon.dungemap];
  if (game.dungeon.dbbossderuflg) return floor.dbbosslist;
  KindList group;
  // rnd stays below its limit, so an encnumlist of 4 gives 1 to 4 monsters, and a kind can come up
  // more than once.
  const int size = 1 + rnd(game, floor.encnumlist);
  while (group.count < size) group.add(floor.dbenclist.kinds[rnd(game, floor.dbenclist.count)]);
  return group;
}

// They stand in a row in the middle, and those of a kind are told apart by a letter.
void line_up_monsters(Fight& fight, const KindList& group) {
  int row_width = 0;
  for (const MonsterKind kind : group) row_width += dblist[kind].dbgrp.w + kGap;
  // Three skulls, 48 wide with a gap of 4, make 156, so the first starts 78 left of the middle and
  // the others follow 52 apart.
  int x = yoko / 2 - row_width / 2;
  std::array<int, kMonsterKindCount> lettered{};
  for (const MonsterKind kind : group) {
    const MonsterRow& row = dblist[kind];
    Text name(row.name);
    // A boss group of zombie, giant, zombie becomes ぞんびA, the giant with its plain name, and ぞんびB.
    if (std::count(group.begin(), group.end(), kind) > 1) {
      name += static_cast<char16_t>(u'A' + lettered[kind]++);
    }
    // strength and range serve twice: as the attack, and as the money and experience that
    // win_battle adds up.
    fight.dbunit.push_back({.name = name,
                            .hp = row.hp,
                            .hpmax = row.hp,
                            .strength = row.base,
                            .range = row.range,
                            .dbbanme = kind,
                            .dbx = x});
    x += row.dbgrp.w + kGap;
  }
}

}  // namespace

void line_up(Game& game) {
  line_up_party(game);
  line_up_monsters(game.dungeon.fight, choose_group(game));
}

}  // namespace vostrel
