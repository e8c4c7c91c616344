/*
 * Draws the dungeon screen for one frame and sets off what the tile underfoot holds. The automap
 * and the corridor both get their tiles from dhito: the automap for explored spots, the corridor
 * for the places in kViewPieces, counted from where the party stands and faces. dungeonDraw then
 * takes the party's own tile, draws its object, and may start an event or the boss battle. Drawing
 * therefore changes state too: it uses up first-time talks, the boss flag and the bump timer.
 */
#include "dungeon/view.h"

#include <utility>

#include "dungeon/events.h"
#include "dungeon/floors.h"
#include "dungeon/layout.h"

namespace vostrel {
namespace {

constexpr int dungechip = 10;   // a tile's size on the automap
constexpr int dungemapx = 200;  // the automap's corner
constexpr int dungemapy = 20;
constexpr Cell kMapUnexplored{buf_dungeon, 0, 480, dungechip, dungechip};
constexpr Cell kMapWall = kMapUnexplored.frame(1);
constexpr Cell kMapStairsUp = kMapUnexplored.frame(2);
constexpr Cell kMapStairsDown = kMapUnexplored.frame(3);
constexpr Cell kMapSomething = kMapUnexplored.frame(4);
constexpr Cell kMapParty = kMapUnexplored.at(0, 1);  // a picture a facing

constexpr Cell kStairsUp{buf_dungeon, 320, 272, 96, 80};
constexpr Cell kStairsDown{buf_dungeon, 416, 272, 96, 80};
constexpr Cell kPerson{buf_dungeon, 512, 256, 96, 96};
constexpr Cell kStall{buf_dungeon, 320, 352, 96, 96};
constexpr Cell kHolyWaterBadge{buf_dungeon, 416, 352, 80, 32};
constexpr Cell kBump{buf_dungeon, 416, 384, 64, 32};
constexpr Area kActionButton{265, 352, 313, 400};

// By Compass.
constexpr std::array<TextView, 4> hougaku{u"にしむき", u"きたむき", u"ひがしむき", u"みなみむき"};

enum Sight { kWall, kMarker };

// A picture that shows when the tile at its place is a wall, or has something standing on it.
struct ViewPiece {
  Sight sight;
  int ahead;
  // Negative is to the left, so -1 is one tile to the left of the line of sight.
  int right;
  Cell cell;
  int x;
  int y;
};

constexpr Cell kFarWall{buf_dungeon, 640, 288, 64, 32};
constexpr Cell kFarMarker{buf_dungeon, 449, 177, 62, 12};
constexpr Cell kNearMarker{buf_dungeon, 416, 193, 132, 28};

// In the order of painting, from far to near.
constexpr ViewPiece kViewPieces[] = {
    {kWall, 3, -2, kFarWall, 0, 208},
    {kWall, 3, -1, kFarWall, 64, 208},
    {kWall, 3, 0, kFarWall, 128, 208},
    {kWall, 3, 1, kFarWall, 192, 208},
    {kWall, 3, 2, kFarWall, 256, 208},
    {kMarker, 2, -1, kFarMarker, 40, 241},
    {kMarker, 2, 0, kFarMarker, 129, 241},
    {kMarker, 2, 1, kFarMarker, 218, 241},
    {kMarker, 1, -1, kNearMarker, -93, 257},
    {kMarker, 1, 0, kNearMarker, 95, 257},
    {kMarker, 1, 1, kNearMarker, 283, 257},
    {kWall, 2, -2, {buf_dungeon, 640, 0, 64, 64}, 0, 192},
    {kWall, 2, 2, {buf_dungeon, 704, 0, 64, 64}, 256, 192},
    {kWall, 2, -1, {buf_dungeon, 768, 0, 128, 64}, 0, 192},
    {kWall, 2, 1, {buf_dungeon, 896, 0, 128, 64}, 192, 192},
    {kWall, 2, 0, {buf_dungeon, 640, 64, 128, 64}, 96, 192},
    {kWall, 1, -1, {buf_dungeon, 768, 64, 112, 128}, 0, 160},
    {kWall, 1, 1, {buf_dungeon, 880, 64, 112, 128}, 208, 160},
    {kWall, 1, 0, {buf_dungeon, 736, 192, 256, 128}, 32, 160},
    {kWall, 0, -1, {buf_dungeon, 640, 128, 48, 160}, 0, 144},
    {kWall, 0, 1, {buf_dungeon, 688, 128, 48, 160}, 272, 144},
};

// Explored floor has no picture: the paper shows.
std::optional<Cell> automap_cell(const Game& game, Spot spot) {
  const Dungeon& dungeon = game.dungeon;
  // The party comes first, so it shows even on a spot not yet marked as explored.
  if (spot == dungeon.here()) return kMapParty.frame(dungeon.dunger);
  if (!game.s.dmaphan[dungeon.dungemap][spot.x][spot.y]) return kMapUnexplored;
  switch (dhito(dungeon, spot)) {
    case tile::kFloor: return std::nullopt;
    case tile::kWall: return kMapWall;
    case tile::kStairsUp: return kMapStairsUp;
    case tile::kStairsDown: return kMapStairsDown;
    default: return kMapSomething;
  }
}

void draw_automap(Game& game) {
  for (int y = 0; y < kFloorSize; ++y) {
    for (int x = 0; x < kFloorSize; ++x) {
      if (const auto cell = automap_cell(game, {x, y})) {
        draw(game.screen, *cell, dungemapx + dungechip * x, dungemapy + dungechip * y);
      }
    }
  }
}

bool is_seen(const Dungeon& dungeon, const ViewPiece& piece) {
  const char16_t moji = dhito(dungeon, spot_in_view(dungeon, piece.ahead, piece.right));
  if (piece.sight == kWall) return moji == tile::kWall;
  // The boss's marker shows only while dbbossflg is set, so it is gone once meet_boss has cleared
  // the flag.
  return moji == tile::kBoss ? dungeon.dbbossflg : tile::daruflg(moji);
}

void draw_corridor(Game& game) {
  // Later pieces paint over earlier ones. Two tiles ahead, the left wall spans x 0 to 128 and the
  // front wall 96 to 224, so the front wall has to come later to own the shared strip.
  for (const ViewPiece& piece : kViewPieces) {
    if (is_seen(game.dungeon, piece)) draw(game.screen, piece.cell, piece.x, piece.y);
  }
}

void draw_object(Screen& screen, char16_t moji) {
  if (moji == tile::kStairsUp) draw(screen, kStairsUp, 112, 252);
  if (moji == tile::kStairsDown) draw(screen, kStairsDown, 112, 252);
  if (moji == tile::kStore) draw(screen, kStall, 112, 220);
  if (tile::is_person(moji)) draw(screen, kPerson, 112, 220);
}

// Each object's event is named by its tile. People speak up by themselves the first time.
void offer_action(Game& game, char16_t moji) {
  if (!tile::daruflg(moji) || moji == tile::kBoss) return;
  bool wanted = airbutton(game, kActionButton);
  // exchange marks the person as met and gives back the old flag, so the talk starts by itself
  // once and needs the button afterwards. The person test comes first because it guards the index,
  // by which u'C' would use flag 2.
  if (tile::is_person(moji) && !std::exchange(game.s.devtflg[moji - u'A'], true)) wanted = true;
  // The event's name is the single character itself. The view points at the parameter, so it is
  // valid only during this call.
  if (wanted) start_event(game.dungeon, {&moji, 1});
}

void meet_boss(Dungeon& dungeon) {
  dungeon.dungephase = dungephase_battle;
  dungeon.fight.db = db_init;
  dungeon.dbbossderuflg = true;
  // Clearing the flag makes this happen once: dungeonDraw tests it again on later frames, when the
  // party may still stand on the tile.
  dungeon.dbbossflg = false;
}

}  // namespace

void dungeonDraw(Game& game) {
  Dungeon& dungeon = game.dungeon;
  if (!on_a_floor(dungeon)) return;
  draw_automap(game);
  draw_corridor(game);

  const char16_t moji = tile_underfoot(dungeon);
  draw_object(game.screen, moji);
  // The action is offered in the map phase only, so the tile does not also react during a battle.
  if (dungeon.dungephase == dungephase_map) offer_action(game, moji);
  if (moji == tile::kBoss && dungeon.dbbossflg) meet_boss(dungeon);

  if (dungeon.dseisui) draw(game.screen, kHolyWaterBadge, 240, kViewTop);
  print_centred(game.screen, hougaku[dungeon.dunger], 160, 146, kLightText);
  // Counts drawn frames: a value of 3 shows the bump three times.
  if (dungeon.ditetim > 0) {
    --dungeon.ditetim;
    draw(game.screen, kBump, 128, 216);
  }
}

}  // namespace vostrel
