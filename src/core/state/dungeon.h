#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/state/save.h"

namespace vostrel {

enum DungeonPhase {
  dungephase_reset,  // entering
  dungephase_map,    // exploring
  dungephase_shop,
  dungephase_item,
  dungephase_waza,  // the skill menu
  dungephase_battle,
  dungephase_event,
};

// In clockwise order.
enum Compass { kWest, kNorth, kEast, kSouth };

// A place on a floor: its column from the west and its row from the north.
struct Spot {
  int x = 0;
  int y = 0;

  bool operator==(const Spot&) const = default;
};

// A floor's rows, one character a tile.
using FloorPlan = std::array<std::array<char16_t, kFloorSize>, kFloorSize>;

enum DungeonBattleState {
  db_init,
  db_deru,        // the monsters appear
  db_ban,         // the turn passes on
  db_mikata,      // a party member chooses a command
  db_mikataitem,  // an item
  db_mikatawaza,  // a skill
  db_teki,        // a monster chooses its move
  db_kekka,       // the results are played back
  db_sinda,       // the fallen are announced
  db_kati,        // victory
  db_make,        // defeat
};

// One fighter of either side.
struct BattleUnit {
  std::u16string name;
  int hp = 0;
  int hpmax = 0;
  int strength = 0;        // a plain hit does this much
  int range = 0;           // and a roll of this many sides more
  int dbtaiou = 0;         // a companion's number; 0 for the hero and for monsters
  int dbbanme = 0;         // a monster's kind
  int dbx = 0;             // the left edge of its picture
  bool dbsiniflg = false;  // its fall has been announced
};

// How the monster in a place of the line-up moves. It runs on from battle to battle.
struct UnitMotion {
  int dbani = 0;       // picture of its animation
  int dbanis = 0;      // frames of that picture
  int dbmonshake = 0;  // frames left of its shaking from a hit
};

constexpr int kMostUnits = 8;  // a party of three against five monsters

// What an action comes to. It is decided at once, and then played back entry by entry.
namespace result {

struct Message {
  std::u16string text;
};
struct Attack {
  Amount damage;
  int unit;
};
struct Heal {
  int amount;
  int unit;
};
struct HealMp {
  int amount;
  int unit;
};
struct SpendMp {
  int cost;
};
struct GainArrows {
  int count;
};
struct RaiseWall {
  int percent;
};
struct Escape {};

using Entry = std::variant<Message, Attack, Heal, HealMp, SpendMp, GainArrows, RaiseWall, Escape>;

}  // namespace result

// A turn-based battle underground.
struct Fight {
  DungeonBattleState db = db_init;
  std::vector<BattleUnit> dbunit;  // the hero, the companions, and then the monsters
  std::array<UnitMotion, kMostUnits> motion{};
  int dbmikazu = 0;                 // how many of the units are the party
  int dbima = 0;                    // the unit whose turn it is
  int dbtim = 0;                    // frames of the intro so far
  int derudo = 0;                   // tenths of the monsters still below the ground
  int dbkabe = 0;                   // the earth wall: percent taken off the monsters' next hit
  std::vector<result::Entry> dbke;  // the results of this turn's action
  int dbkeyomi = 0;                 // the entry being played back
  int dbketim = 0;                  // characters of its message shown, and the wait after them
  int dbkoitutim = 0;               // frames since the playback began
  std::u16string comamoji;          // the victory text

  int dbzenninzu() const { return static_cast<int>(dbunit.size()); }
  const BattleUnit& acting() const { return dbunit[dbima]; }
};

// The event whose pages are being read.
struct Pager {
  std::u16string dungeevent;  // its id
  int deque = 0;              // the page
  std::u16string demes;       // that page's text
  int detim = 0;              // characters of it shown, and the frames after them
};

struct Dungeon {
  std::array<std::optional<FloorPlan>, kFloorCount> dmap{};  // an empty slot ends each dungeon
  std::array<Spot, kFloorCount> dmodoripos{};  // where a party that flees from the boss ends up

  DungeonPhase dungephase = dungephase_reset;
  int dungemap = 0;  // the floor that the party is on; an empty slot, or -1, on the way out
  int dungex = 1;    // its tile
  int dungey = 1;
  Compass dunger = kEast;      // its facing
  int dungeenc = 0;            // steps and turns toward the next encounter
  bool dseisui = false;        // holy water is spread
  bool dbbossflg = false;      // the floor's boss waits on its tile
  bool dbbossderuflg = false;  // the battle is against that boss
  int dbya = 0;                // the hero's arrows
  int dbyamax = 0;             // and how many he can carry

  int ditetim = 0;   // frames left of the bump picture
  int dbshake = 0;   // frames left of the screen's shake
  int dbshakex = 0;  // how far it moves the screen in this frame
  int dbshakey = 0;
  int dbwalk = 0;     // picture of the party's walk
  int dbwalktim = 0;  // frames of that picture

  Pager pager;
  Fight fight;

  Spot here() const { return {dungex, dungey}; }
};

}  // namespace vostrel
