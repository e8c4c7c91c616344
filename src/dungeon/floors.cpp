/*
 * Holds the plans of the dungeons, copies them into `dmap` as floors that can be changed, and
 * answers where things lie on them. Floors are numbered by slot, four to a dungeon, of which the
 * last stays empty, so that walking off either end of a dungeon leads to a place without a floor.
 * Spots from spot_toward are wrapped into range, and dhito and kakikae index with them unchecked.
 * hanmei has to run after the party has moved or turned, as it works from the new place and
 * facing.
 */
#include "dungeon/floors.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text.h"
#include "dungeon/party.h"

namespace vostrel {
namespace {

constexpr int kFloorsPerDungeon = 3;
// The extra slot is the gap between two dungeons. Slot 6 is the second dungeon's third floor, and
// slot 7 is empty.
constexpr int kSlotsPerDungeon = kFloorsPerDungeon + 1;

// A dungeon's floors, side by side from the top one down.
using DungeonPlan = std::array<std::array<TextView, kFloorsPerDungeon>, kFloorSize>;

// clang-format off
constexpr std::array<DungeonPlan, kFloorCount / kSlotsPerDungeon> kPlans{{
    {{  // stage 12
        {u"##########", u"##########", u"##########"},
        {u"#u A     #", u"#d       #", u"#u  #  # #"},
        {u"####   # #", u"#####  #C#", u"### #    #"},
        {u"#        #", u"# #$#X####", u"#   # # ##"},
        {u"# ##### ##", u"# # #  # #", u"# # #d#  #"},
        {u"# #$ B# ##", u"# # ## # #", u"# D##### #"},
        {u"#   G##  #", u"#      # #", u"# #  #   #"},
        {u"######## #", u"#   #### #", u"#     # ##"},
        {u"#d       #", u"#u       #", u"#  #     #"},
        {u"##########", u"##########", u"##########"},
    }},
    {{  // stage 23
        {u"##########", u"##########", u"##########"},
        {u"#u       #", u"#        #", u"#        #"},
        {u"#   # # ##", u"# # # # ##", u"# ### # ##"},
        {u"#  $#    #", u"#        #", u"#+@d#    #"},
        {u"#### # # #", u"## # #F# #", u"###### # #"},
        {u"#        #", u"#        #", u"#        #"},
        {u"# # # # ##", u"# # # # ##", u"# # # # ##"},
        {u"# d      #", u"# u      #", u"#        #"},
        {u"## # # #E#", u"## # # #d#", u"## # # #u#"},
        {u"##########", u"##########", u"##########"},
    }},
    {{  // stage 33
        {u"######## #", u"##########", u"##### ####"},
        {u"#u   #$#d#", u"#d #####u#", u"#u    ####"},
        {u"#  # # ###", u"##  ###  #", u"##########"},
        {u"# ## #   #", u"###     ##", u"#####   ##"},
        {u"#    Y #J#", u"#### # ###", u"##    # ##"},
        {u" ####    #", u"###     ##", u"## ## # ##"},
        {u"     ###  ", u"### ### ##", u"   ## #   "},
        {u"#### #K###", u"##       #", u"##### ##+#"},
        {u"     #    ", u"## #####H#", u"#I    #d@#"},
        {u"######## #", u"##########", u"##### ####"},
    }},
    {{  // stage 40
        {u"##########", u"###### # #", u" #  #     "},
        {u"#u  ##   #", u"       #  ", u" ##  ### #"},
        {u"#        #", u"##########", u"    ##    "},
        {u"#  $##   #", u"       #d ", u"## #d# #u#"},
        {u"####### ##", u"###### ###", u"#  +@#    "},
        {u"####### ##", u"     # #  ", u" ## ## ###"},
        {u"#   ##   #", u"#### # # #", u"      #   "},
        {u"# d      #", u"  u# # # #", u"## # ### #"},
        {u"#   ##   #", u" ### # # #", u"   #  #  #"},
        {u"##########", u"     # # #", u" # #   # #"},
    }},
}};
// clang-format on

// One step, by Compass.
constexpr std::array hx{-1, 0, 1, 0};
// Rows run downwards, so the four directions are left, up, right and down in the plans. They go
// clockwise, which is why dungemigi can turn right by adding one.
constexpr std::array hy{0, -1, 0, 1};

// The remainder of a negative number is negative in C++, hence the addition: with a size of 10, -1
// gives -1, then 9, and 9 remains.
int wrapped(int coordinate) { return (coordinate % kFloorSize + kFloorSize) % kFloorSize; }

bool is_vacated(char16_t moji, const Save& save) {
  return (moji == tile::kMoru && save.dbnakamaflg[kMoru]) ||
         (moji == tile::kDoryu && save.dbnakamaflg[kDoryu]);
}

void lay_out_floor(Dungeon& dungeon, const Save& save, int slot) {
  // Starts from a new floor, so whatever kakikae had rewritten on the old one is lost.
  FloorPlan& floor = dungeon.dmap[slot].emplace();
  for (int y = 0; y < kFloorSize; ++y) {
    for (int x = 0; x < kFloorSize; ++x) {
      // The row comes before the floor in this index, because the plans of a dungeon are written
      // side by side.
      const char16_t moji = kPlans[slot / kSlotsPerDungeon][y][slot % kSlotsPerDungeon][x];
      if (moji == tile::kReturnPoint) dungeon.dmodoripos[slot] = {x, y};
      floor[y][x] = moji == tile::kReturnPoint || is_vacated(moji, save) ? tile::kFloor : moji;
    }
  }
}

}  // namespace

Spot spot_toward(Spot from, Compass direction, int tiles) {
  return {wrapped(from.x + tiles * hx[direction]), wrapped(from.y + tiles * hy[direction])};
}

Spot spot_in_view(const Dungeon& dungeon, int ahead, int right) {
  const Spot straight_on = spot_toward(dungeon.here(), dungeon.dunger, ahead);
  // At (4, 4) facing up, one ahead and -1 to the right is (4, 3) and then (3, 3), the tile ahead
  // on the left.
  return spot_toward(straight_on, dungemigi(dungeon.dunger), right);
}

void place_party(Dungeon& dungeon, Spot spot) {
  dungeon.dungex = spot.x;
  dungeon.dungey = spot.y;
}

void lay_out_floors(Dungeon& dungeon, const Save& save) {
  for (int slot = 0; slot < kFloorCount; ++slot) {
    // Passes over every fourth slot; on_a_floor relies on those holding nothing.
    if (slot % kSlotsPerDungeon < kFloorsPerDungeon) lay_out_floor(dungeon, save, slot);
  }
}

bool on_a_floor(const Dungeon& dungeon) {
  // The sign is tested first, since going up from slot 0 leaves -1, which must not be used as an
  // index.
  return dungeon.dungemap >= 0 && dungeon.dmap[dungeon.dungemap].has_value();
}

char16_t dhito(const Dungeon& dungeon, Spot spot) {
  // Off the floors every spot reads as kNowhere, which is neither wall nor plain floor.
  return on_a_floor(dungeon) ? (*dungeon.dmap[dungeon.dungemap])[spot.y][spot.x] : tile::kNowhere;
}

void kakikae(Dungeon& dungeon, char16_t moji, Spot spot) {
  // Does nothing in an empty slot, but `dungemap` must not be negative here.
  if (auto& floor = dungeon.dmap[dungeon.dungemap]) (*floor)[spot.y][spot.x] = moji;
}

void hanmei(Game& game) {
  Dungeon& dungeon = game.dungeon;
  dungeon.dbya = std::min(dungeon.dbya + rnd(game, 2), dungeon.dbyamax);
  // Stairs, people and the store leave the count alone, so turning on the spot there brings no
  // battle nearer.
  if (tile_underfoot(dungeon) == tile::kFloor) ++dungeon.dungeenc;
  for (const Spot seen : {dungeon.here(), spot_in_view(dungeon, 1, -1), spot_in_view(dungeon, 1, 0),
                          spot_in_view(dungeon, 1, 1)}) {
    // The automap is indexed by x and then y, the other way round from the floors themselves.
    game.s.dmaphan[dungeon.dungemap][seen.x][seen.y] = true;
  }
}

}  // namespace vostrel
