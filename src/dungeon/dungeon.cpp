/*
 * Runs a frame of the dungeon: the backdrop, the encounter check, the current sub-phase and, on
 * top, the party's status. `dungephase` picks the sub-phase, and taps, encounters and events
 * change it. Moving goes through turn or step, which end in hanmei; that raises `dungeenc`, and
 * the encounter check reads the counter at the start of the next frame.
 */
#include "dungeon/dungeon.h"

#include "core/bows.h"
#include "core/sound.h"
#include "dungeon/battle/battle.h"
#include "dungeon/events.h"
#include "dungeon/floors.h"
#include "dungeon/layout.h"
#include "dungeon/menus.h"
#include "dungeon/party.h"
#include "dungeon/view.h"

namespace vostrel {
namespace {

constexpr Cell kBackground{buf_dungeon, 0, 0, 320, 480};
constexpr Cell kMovementPad{buf_dungeon, 320, 512, 320, 144};

constexpr Area kTurnLeft{64, 352, 127, 399};
constexpr Area kTurnRight{192, 352, 255, 399};
constexpr Area kStepForward{128, 352, 191, 399};
constexpr Area kStepBack{128, 400, 191, 447};
constexpr Area kStepLeft{64, 400, 127, 447};
constexpr Area kStepRight{192, 400, 255, 447};
constexpr Area kItemButton{9, 353, 57, 401};
constexpr Area kSkillButton{9, 401, 57, 449};
constexpr Area kDebugKnockOut{0, 0, 100, 48};
constexpr Area kDebugItems{220, 0, 320, 48};

constexpr Spot kEntrance{1, 1};
constexpr int kQuietSteps = 10;  // that can be taken without an encounter
constexpr int kQuietStepsWithHolyWater = 25;

void draw_backdrop(Game& game) {
  Dungeon& dungeon = game.dungeon;
  // Called once a frame, as every call uses up a frame of the shake. The offset is kept in the
  // dungeon's state as well, for whatever has to move along with the backdrop.
  const Shake shake = next_shake(game, dungeon.dbshake);
  dungeon.dbshakex = shake.x;
  dungeon.dbshakey = shake.y;
  draw(game.screen, kBackground, shake.x, shake.y);
  draw(game.screen, kViewGround, shake.x, kViewTop + shake.y);
}

void enter(Game& game) {
  Dungeon& dungeon = game.dungeon;
  stop_music(game);
  start_music(game, bgm_rabidan);
  // Also moves `dungephase` on from reset, so that enter runs once and its event starts in the
  // same frame.
  start_event(dungeon, kEnterEvent);
  dungeon.dbya = dungeon.dbyamax = full_quiver(game.s);
  for (const int n : {kMoru, kDoryu}) {
    Companion& mole = game.s.dbnakama[n];
    mole.dbhp = mole.dbhpmax;
    mole.dbmp = mole.dbmpmax;
  }
  // The party must be in place before hanmei, which marks the tiles around it on the automap.
  place_party(dungeon, kEntrance);
  hanmei(game);
}

void check_for_encounter(Game& game) {
  Dungeon& dungeon = game.dungeon;
  // From 0, the eleventh turn or step that ends on plain floor brings the battle, or the
  // twenty-sixth with holy water. The water raises the limit but leaves the count alone.
  if (dungeon.dungeenc <= (dungeon.dseisui ? kQuietStepsWithHolyWater : kQuietSteps)) return;
  // Starting over at zero or below also keeps the next frame from setting up the same battle
  // again.
  dungeon.dungeenc = -rnd(game, 3);
  dungeon.dungephase = dungephase_battle;
  dungeon.fight.db = db_init;
}

void turn(Game& game, Compass facing) {
  game.dungeon.dunger = facing;
  hanmei(game);
}

// Moves without turning, so `dunger` stays as it is. Walls alone stop the party: people, stairs
// and the store are walked onto. A bump returns before hanmei and so brings no encounter nearer.
void step(Game& game, Compass direction) {
  Dungeon& dungeon = game.dungeon;
  const Spot next = spot_toward(dungeon.here(), direction);
  if (dhito(dungeon, next) == tile::kWall) {
    dungeon.ditetim = 15;
    return;
  }
  place_party(dungeon, next);
  hanmei(game);
}

// The movement pad.
void dungeonIdo(Game& game) {
  // Read once, so that all the buttons below refer to the facing at the start of the frame.
  const Compass facing = game.dungeon.dunger;
  draw_lower_panel(game.screen, kMovementPad);
  if (airbutton(game, kTurnLeft)) turn(game, dungehidari(facing));
  if (airbutton(game, kTurnRight)) turn(game, dungemigi(facing));
  if (airbutton(game, kStepForward)) step(game, facing);
  if (airbutton(game, kStepBack)) step(game, dungeura(facing));
  if (airbutton(game, kStepLeft)) step(game, dungehidari(facing));
  if (airbutton(game, kStepRight)) step(game, dungemigi(facing));
  if (airbutton(game, kItemButton)) game.dungeon.dungephase = dungephase_item;
  if (airbutton(game, kSkillButton)) game.dungeon.dungephase = dungephase_waza;
}

void read_debug_taps(Game& game) {
  if (airbutton(game, kDebugKnockOut)) game.rabbit.jhp = 0;
  if (airbutton(game, kDebugItems)) {
    for (int& count : game.s.ditemnum) ++count;
  }
}

void explore(Game& game) {
  dungeonDraw(game);
  // During a transition the pad is neither drawn nor read, so the party cannot walk on while the
  // screen changes.
  if (!game.transition.transflg) dungeonIdo(game);
  // Plain floor has nothing to examine, so the action button goes dark.
  if (tile_underfoot(game.dungeon) == tile::kFloor) {
    // Has to come after dungeonIdo, which draws the pad that this covers and may just have moved
    // the party to another tile.
    boxf(game.screen, 0xFF0F0F0F, 264, 352, 312, 400);
  }
  if (game.debugmode) read_debug_taps(game);
}

void run_below_view(Game& game, void (*panel)(Game&)) {
  dungeonDraw(game);
  panel(game);
}

}  // namespace

// Entering does not do this, so tiles that kakikae has rewritten stay that way from one visit to
// the next until this is called again.
void build_dungeon(Game& game) { lay_out_floors(game.dungeon, game.s); }

void dungeonFunc(Game& game) {
  Dungeon& dungeon = game.dungeon;
  draw_backdrop(game);
  if (dungeon.dungephase == dungephase_reset) enter(game);
  check_for_encounter(game);

  // A sub-phase that hands over to one further down lets it run in the same frame.
  if (dungeon.dungephase == dungephase_map) explore(game);
  if (dungeon.dungephase == dungephase_battle) dungeonBattle(game);
  if (dungeon.dungephase == dungephase_event) run_below_view(game, dungeonEvent);
  if (dungeon.dungephase == dungephase_shop) run_below_view(game, dungeonShop);
  if (dungeon.dungephase == dungephase_item) run_below_view(game, dungeonItem);
  if (dungeon.dungephase == dungephase_waza) run_below_view(game, dungeonWaza);

  if (tick(dungeon.dbwalktim, 10)) dungeon.dbwalk = 1 - dungeon.dbwalk;
  draw_party_status(game);
}

}  // namespace vostrel
