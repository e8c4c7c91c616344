#pragma once

#include "core/game.h"

// The floors and their tiles. A floor has no edges: what leaves one side comes in at the other.
namespace vostrel {

// The legend of the floor plans. Any other capital letter is someone to talk to.
namespace tile {

constexpr char16_t kFloor = u' ';
constexpr char16_t kWall = u'#';
constexpr char16_t kStairsUp = u'u';
constexpr char16_t kStairsDown = u'd';
constexpr char16_t kStore = u'$';
constexpr char16_t kBoss = u'@';
constexpr char16_t kReturnPoint = u'+';  // plain floor, once its place has been noted
constexpr char16_t kMoru = u'X';         // the companions, until they join
constexpr char16_t kDoryu = u'Y';
constexpr char16_t kNowhere = u'?';  // all that an empty slot holds

constexpr bool is_person(char16_t moji) { return moji >= u'A' && moji <= u'Z'; }
// Whether something stands on the tile.
constexpr bool daruflg(char16_t moji) {
  return moji != kFloor && moji != kWall && moji != kNowhere;
}

}  // namespace tile

// To the right of a facing, behind it and to its left.
constexpr Compass dungemigi(Compass facing) { return static_cast<Compass>((facing + 1) % 4); }
constexpr Compass dungeura(Compass facing) { return static_cast<Compass>((facing + 2) % 4); }
constexpr Compass dungehidari(Compass facing) { return static_cast<Compass>((facing + 3) % 4); }

// The place so many tiles away in a direction; a negative count goes the other way.
Spot spot_toward(Spot from, Compass direction, int tiles = 1);
// The place so many tiles ahead of the party, and so many to its right.
Spot spot_in_view(const Dungeon& dungeon, int ahead, int right);
void place_party(Dungeon& dungeon, Spot spot);

// Lays out the floors for this run, without the companions who have already joined.
void lay_out_floors(Dungeon& dungeon, const Save& save);
// False while the party is on its way out, past a dungeon's first or last floor.
bool on_a_floor(const Dungeon& dungeon);
// Reads a tile of the party's floor.
char16_t dhito(const Dungeon& dungeon, Spot spot);
inline char16_t tile_underfoot(const Dungeon& dungeon) { return dhito(dungeon, dungeon.here()); }
// Rewrites one, until the next start.
void kakikae(Dungeon& dungeon, char16_t moji, Spot spot);

// What follows every step and turn: an arrow may turn up, plain floor brings the next encounter
// nearer, and the automap learns the tiles just ahead.
void hanmei(Game& game);

}  // namespace vostrel
