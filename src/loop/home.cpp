/*
 * Runs the home field: the garden, the vending machine that comes down from the sky, and the left
 * edge where the stage map opens. enter_home resets all this and sets phase_menu; run_home then
 * works through one frame. The rabbit's position jx decides what is on offer. The machine and the
 * map each remember being dismissed, in jihanflg and stageselectflg, and stay shut until the
 * rabbit walks away or a reopen button is tapped.
 */
#include "loop/home.h"

#include <algorithm>
#include <array>

#include "battle/garden.h"
#include "battle/spawn.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "loop/harvest.h"
#include "loop/machine/machine.h"

namespace vostrel {
namespace {

constexpr Cell kSignpost{buf_gamen, 592, 704, 48, 32};
constexpr Cell kMapArrow{buf_gamen, 592, 656, 32, 48};
constexpr Cell kMachineArrow{buf_gamen, 624, 656, 32, 48};
constexpr Cell kMachine{buf_gamen, 0, 848, 56, 56};
constexpr Cell kJet{buf_gamen, 56, 848, 16, 24};
constexpr Cell kReopenButton{buf_gamen, 632, 592, 40, 64};
constexpr Area kReopenMap{4, 220, 52, 284};
constexpr Area kSky{0, 0, 319, 287};

constexpr int jihanx = yoko - 50;  // the machine's left side
constexpr int kMachineMiddle = jihanx + 28;
constexpr int kMapEdge = chip;  // left of this the map opens
constexpr int kMoneyRise = 8;

// The carrots to tap, in order, to switch the debug mode.
constexpr std::array anta{3, 0, 0, 3, 3, 1, 3, 0, 2, 0, 0, 2, 3, 3, 0, 3, 1, 1, 3, 3};

// The pictures are ten to a row and 16 pixels apart: kind 13 is at x 48, y 928.
constexpr Cell offer_in_window(int kind) {
  return {buf_gamen, kind % 10 * 16, 912 + kind / 10 * 16, 8, 8};
}

void play_field_music(Game& game) {
  // By Scenery.
  constexpr Music kTunes[] = {bgm_okirope, bgm_okirope, bgm_mori, bgm_mountain, bgm_sinmiri};
  // bg_none has no entry in the table, so it must not be used as an index.
  if (game.bg != bg_none) bgmplay(game, kTunes[game.bg]);
}

void point_the_ways(Game& game) {
  const Home& home = game.home;
  draw(game.screen, kSignpost, 0, 286);
  if (game.map.stageselectflg == kMapClosed) draw(game.screen, kMapArrow, 8, 242 + home.bob());
  if (game.machine.menuphase == menuphase_mada && home.jihany >= jimen - 2 && home.jihanflg) {
    draw(game.screen, kMachineArrow, 280, 218 + home.bob());
  }
}

void raise_dust(Game& game) {
  const int x = kMachineMiddle + rnd(game, 30) - 15;
  const double angle = -3.14 * uniform(game);
  callefe(game, kind_kemuri, x, jimen, 0, angle, 5 * uniform(game));
  if (game.home.jihantim % 3 == 0) play(game, se_kemuri);
}

void touch_down(Game& game) {
  // Clearing the count makes the landing happen once, and also ends the shaking in draw_machine.
  game.home.jihantim = 0;
  play(game, se_gatyakon);
  for (int k = 0; k < 8; ++k) {
    callefe(game, kind_kemuri, kMachineMiddle, game.home.jihany, 0, -3.14 + k * ep, 10);
  }
}

// Each frame covers a tenth of the remaining height, so 100 pixels become 90, then 81. The ground
// is never quite reached this way, and less than about one pixel counts as landed. jihantim grows
// only on the way down, so a count above 0 marks a landing still to be played.
void lower_machine(Game& game) {
  Home& home = game.home;
  home.jihany += 0.1 * (jimen - home.jihany);
  if (home.jihany < jimen - 16) {
    draw(game.screen, kJet.frame(home.jihantim % 2), jihanx + 20, home.jihany);
  }
  if (home.jihany < jimen - 1) {
    if (home.jihany > jimen - 100) raise_dust(game);
    ++home.jihantim;
  } else if (home.jihantim > 0) {
    touch_down(game);
  }
}

void draw_machine(Screen& screen, const Home& home) {
  const int shake = home.jihantim % 2;
  draw(screen, kMachine, jihanx, home.jihany - kMachine.h + shake);
  int x = jihanx + 9;
  for (const int kind : home.jihanlineup) {
    if (kind != 0) draw(screen, offer_in_window(kind), x, home.jihany - 37 + shake);
    // An empty slot still takes up its width, so the other offers keep their places.
    x += 10;
  }
}

// Stepping back from the machine, or dismissing it, closes an open menu here; the test on
// menuphase keeps the closing sound from repeating. menukaney slides one pixel a frame down to -8,
// and rearm_machine brings it back to 0.
void serve_at_machine(Game& game) {
  if (game.rabbit.jx > jihanx && game.home.jihanflg) {
    game.status.menukaney = std::max(game.status.menukaney - 1, -kMoneyRise);
    run_machine(game);
  } else if (game.machine.menuphase != menuphase_mada) {
    play(game, se_jihanki2);
    game.machine.menuphase = menuphase_mada;
  }
}

bool reopen_button(Game& game, const Area& area) {
  draw(game.screen, kReopenButton, area.left, area.top + game.home.bob());
  return airbutton(game, area);
}

// Walking left of the machine arms it without a tap. A rabbit that stays beside a dismissed
// machine gets the button instead, and the menu returns on the next frame, since serve_at_machine
// has already run.
void rearm_machine(Game& game) {
  if (game.rabbit.jx < jihanx) {
    game.home.jihanflg = true;
    game.status.menukaney = std::min(game.status.menukaney + 1, 0);
  } else if (!game.home.jihanflg) {
    game.home.jihanflg = reopen_button(game, kBackButton);
  }
}

void watch_map_edge(Game& game) {
  MapState& state = game.map.stageselectflg;
  if (game.rabbit.jx >= kMapEdge) {
    state = kMapClosed;
    game.map.card.sl_confirm = kNoCard;
  } else if (state == kMapClosed || (state == kMapDismissed && reopen_button(game, kReopenMap))) {
    state = kMapOpen;
    play(game, se_nyu);
  }
}

// The blanks round the words make the hint's box.
void urge_to_get_up(Game& game) {
  Rabbit& rabbit = game.rabbit;
  // A tap on the sky switches to the longer hint, which also points to the arrow buttons lit up
  // below.
  if (airbutton(game, kSky)) rabbit.makeflg = kLyingLongHint;
  if (rabbit.makeflg == kLying) {
    print(game.screen, u"     \n おきろ \n     ", 136, 141, kBoxedText);
  } else {
    print(game.screen, u"         \n やじるしおして \n   おきろ   \n         ", 106, 141,
          kBoxedText);
  }
  rabbit.maketim = (rabbit.maketim + 1) % 20;
  // The highlight is on for 10 frames out of 20.
  if (rabbit.maketim < 10) {
    constexpr Pixel kHighlight = 0x77FFFF00;
    boxf(game.screen, kHighlight, 8, 368, 80, 448);
    boxf(game.screen, kHighlight, 240, 368, 312, 448);
  }
}

}  // namespace

void enter_home(Game& game) {
  game.conthideflg = false;
  game.stahideflg = false;
  game.pull.hissatuflg = kUncharged;
  game.pull.hissatutim = 0;

  Rabbit& rabbit = game.rabbit;
  if (rabbit.makeflg == kStanding) rabbit.jmuki = 1;
  rabbit.jya = full_quiver(game.s);
  // Both are set, or the rabbit would walk off towards its old target.
  rabbit.jx = rabbit.jxmoku = yoko / 2;
  rabbit.joroflg = true;
  rabbit.jhp = game.s.jhpmax;

  // Far above the screen, so lower_machine brings it down afresh on each arrival.
  game.home.jihany = -500;
  game.home.jihantim = 0;
  // One of eight kinds in a row, starting from yumikind_simittareta; the same kind may turn up
  // twice.
  for (int& kind : game.home.jihanlineup) kind = yumikind_simittareta + rnd(game, 8);

  play_field_music(game);
  game.phase = phase_menu;
  game.panel.shuflg = true;
  play(game, se_hyun);
  game.platform.store.flush();
}

void run_home(Game& game) {
  Home& home = game.home;
  point_the_ways(game);
  ninjindraw(game);
  run_carrot_popup(game);
  lower_machine(game);
  draw_machine(game.screen, home);
  serve_at_machine(game);
  // A call above can have changed the phase, and the home field must then do nothing more.
  if (game.phase == phase_shokika) return;
  if (tick(home.modorimes, 3)) home.modorime = (home.modorime + 1) % 4;
  rearm_machine(game);
  watch_map_edge(game);
  if (game.rabbit.makeflg != kStanding) urge_to_get_up(game);
}

void read_debug_code(Game& game) {
  int& antac = game.home.antac;
  for (int carrot = 0; carrot < ninjinkazu; ++carrot) {
    const double x = ninjinx[carrot];
    // antac counts the right taps so far. A wrong tap sets it back to 0 and does not count as a
    // new first tap: after 3, 0, tapping 3 leaves 0, not 1.
    if (airbutton(game, {x - 26, 254, x + 26, 334})) antac = carrot == anta[antac] ? antac + 1 : 0;
  }
  if (antac < std::ssize(anta)) return;
  play(game, se_hassya);
  antac = 0;
  game.debugmode = !game.debugmode;
}

}  // namespace vostrel
