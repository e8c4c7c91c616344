/*
 * Plays short scripts of text, found by their id in `kEvents`. start_event stores the id with a
 * fresh pager, and dungeonEvent then looks the script up every frame, loads the current page and
 * lets desinkou type it and take the taps. When no page is left, the script's effect runs once and
 * `dungephase` moves on to its `next`. Stairs, companions who join and arrows picked up all take
 * effect this way, after their text has been read.
 */
#include "dungeon/events.h"

#include "core/sound.h"
#include "core/transition.h"
#include "dungeon/floors.h"
#include "dungeon/layout.h"
#include "dungeon/party.h"
#include "dungeon/talks.h"

namespace vostrel {
namespace {

constexpr Cell kEnteringPicture{buf_dungeon, 0, 1024, 320, 192};
constexpr Cell kGoingDownPicture = kEnteringPicture.frame(1);
constexpr Cell kGoingUpPicture = kEnteringPicture.frame(2);
constexpr Cell kNextCursor{buf_dungeon, 416, 416, 64, 32};

// Worked out for the page's text and again when the arrows are taken. The two agree because `dbya`
// does not change while the event is being read.
int arrows_gathered(const Dungeon& dungeon) { return arrows_that_fit(dungeon, 20); }

void take_stairs(Game& game, int floors_down) {
  Dungeon& dungeon = game.dungeon;
  play(game, se_nyu);
  dungeon.dseisui = false;
  dungeon.dungeenc = rnd(game, 3);
  // The party keeps its x and y, so a floor's way down has to lie at the same spot as the way up
  // on the floor below. The first dungeon has both at x 1, y 8.
  dungeon.dungemap += floors_down;
}

void go_up(Game& game) {
  take_stairs(game, -1);
  // From slot 0 this leads to -1, and from slot 4 to the empty slot 3. Neither is a floor, so the
  // party leaves for the menu.
  if (!on_a_floor(game.dungeon)) trans(game, phase_menu_init, kDungeonWipe);
}

void go_down(Game& game) {
  take_stairs(game, 1);
  game.dungeon.dbbossflg = true;
  // hanmei writes to the automap of the current slot, so it is called for a real floor alone.
  // Below the third floor lies an empty slot, and the film starts instead.
  if (on_a_floor(game.dungeon)) {
    hanmei(game);
  } else {
    game.scene.moviephase = moviephase_denju;
    trans(game, phase_movie_init, kDungeonWipe);
  }
}

void join(Game& game, int companion) {
  game.s.dbnakamaflg[companion] = true;
  // The tile must go as well as the flag being set: lay_out_floors reads the flag only when the
  // floors are next laid out, and until then the companion would still be standing here.
  kakikae(game.dungeon, tile::kFloor, game.dungeon.here());
}

void take_gathered_arrows(Game& game) {
  play(game, se_popin);
  game.dungeon.dbya += arrows_gathered(game.dungeon);
}

struct EventScript {
  TextView id;
  EventPages pages;                 // a % stands for the number of arrows gathered
  void (*effect)(Game&) = nullptr;  // once the last page has been read
  DungeonPhase next = dungephase_map;
  std::optional<Cell> picture = std::nullopt;  // over the view, with the first page
};

constexpr EventScript kEvents[] = {
    {kEnterEvent,
     {u"ほらあな に はいった"},
     [](Game& game) { play(game, se_nyu); },
     dungephase_map,
     kEnteringPicture},
    {u"u", {u"かいだんを のぼった"}, go_up, dungephase_map, kGoingUpPicture},
    {u"d", {u"かいだんを おりた"}, go_down, dungephase_map, kGoingDownPicture},
    {u"$", {u"あんだーぐらうんど すとあ:\n かっていくかい"}, nullptr, dungephase_shop},
    {u"A", talk::kWelcome},
    {u"B", talk::kPrayer},
    {u"C", talk::kWedding},
    {u"D", talk::kSprouts},
    {u"E", talk::kBones},
    {u"F", talk::kBurdock},
    {u"G", talk::kSun},
    {u"H", talk::kFrying},
    {u"I", talk::kOldKing},
    {u"J", talk::kGhostWatch},
    {u"K", talk::kNoFestival},
    {u"X", talk::kMoruJoins, [](Game& game) { join(game, kMoru); }},
    {u"Y", talk::kDoryuJoins, [](Game& game) { join(game, kDoryu); }},
    {kNoMpEvent, {u"MPがたりない"}, nullptr, dungephase_waza},
    {kGatherEvent, {u"やを%ほん ひろってきた"}, take_gathered_arrows, dungephase_waza},
    {kNothingToGatherEvent, {u"もう やは おちてない"}, nullptr, dungephase_waza},
    {kHolyWaterEvent,
     {u"どりゅう は せいすい を まいた"},
     [](Game& game) { play(game, se_popin); },
     dungephase_waza},
    {kAlreadySpreadEvent, {u"もう まいてあるから まかなかった"}, nullptr, dungephase_waza},
};

// An unknown id has nothing to say, and leads back to the map.
EventScript script_of(TextView id) {
  for (const EventScript& script : kEvents) {
    if (script.id == id) return script;
  }
  return {};
}

bool has_page(const EventScript& script, int page) {
  // The first empty page ends a script, so a blank one in the middle would hide those behind it.
  return page < std::ssize(script.pages) && !script.pages[page].empty();
}

void open_page(Game& game, const EventScript& script) {
  Pager& pager = game.dungeon.pager;
  // Loaded afresh every frame, so the % has to be filled in every time too. The page itself is
  // never altered.
  pager.demes = script.pages[pager.deque];
  if (const auto blank = pager.demes.find(u'%'); blank != Text::npos) {
    pager.demes.replace(blank, 1, digits(arrows_gathered(game.dungeon)));
  }
  if (script.picture && pager.deque == 0) draw(game.screen, *script.picture, 0, kViewTop);
}

// The pager types a character a frame. One tap completes the page, and the next turns it.
void desinkou(Game& game) {
  Pager& pager = game.dungeon.pager;
  print_message(game.screen, pager.demes, pager.detim);
  if (airbutton(game, kWholeScreen)) {
    // With 12 characters and 4 shown, a tap sets the count to 12 and the increment below makes it
    // 13. The whole page shows from the next frame, and the next tap turns it.
    if (pager.detim < std::ssize(pager.demes)) {
      pager.detim = static_cast<int>(pager.demes.size());
    } else {
      pager.detim = 0;
      ++pager.deque;
      pager.demes.clear();
    }
  }
  if (++pager.detim >= std::ssize(pager.demes)) {
    // The count runs on past the end of the text, which makes the cursor bob by a pixel every 15
    // frames.
    draw(game.screen, kNextCursor, 240, pager.detim % 30 < 15 ? 432 : 433);
  }
}

}  // namespace

void start_event(Dungeon& dungeon, TextView id) {
  dungeon.dungephase = dungephase_event;
  // Sets page and character count back to zero, so an event cannot begin in the middle of the last
  // one's pages.
  dungeon.pager = {};
  dungeon.pager.dungeevent = id;
}

void dungeonEvent(Game& game) {
  const EventScript script = script_of(game.dungeon.pager.dungeevent);
  if (has_page(script, game.dungeon.pager.deque)) {
    open_page(game, script);
  } else {
    if (script.effect != nullptr) script.effect(game);
    // Written after the effect, so an effect that sets `dungephase` itself would be overruled. To
    // lead elsewhere, change the script's `next`.
    game.dungeon.dungephase = script.next;
  }
  desinkou(game);
}

}  // namespace vostrel
