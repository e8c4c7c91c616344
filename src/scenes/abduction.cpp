// After a lost stage a UFO helps itself to the best carrot, while the rabbit lies where it fell.
// `movx` is the UFO's centre, `movtag` the carrot, `movcnt` its level and `movyy` its height.

#include <algorithm>

#include "battle/background.h"
#include "battle/garden.h"
#include "battle/rabbit.h"
#include "battle/spawn.h"
#include "core/carrots.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/transition.h"
#include "scenes/scenes.h"

namespace vostrel {
namespace {

// In playing order, for movflg is also compared by size: from kLift on, the bed shows a hole.
enum Section { kChoose, kApproach, kHover, kLift, kLeave };

constexpr Cell kThief{buf_teki, 0, 192, chip, chip};
constexpr Cell kHole{buf_ninjin, 0, 80, chip, chip};
constexpr Cell kThanksBubble{buf_gamen, 624, 736, 32, 32};  // its pictures run downward

constexpr int kFlightHeight = 200;
constexpr int kBedHeight = 294;
constexpr int kRippleRadius = 8;

// Of equals, the leftmost.
void choose_carrot(Game& game) {
  Scene& scene = game.scene;
  const PerCarrot<int>& levels = game.s.ninjinlv;
  scene.movtag = static_cast<int>(std::max_element(levels.begin(), levels.end()) - levels.begin());
  scene.movx = yoko;
  scene.movflg = kApproach;
}

void approach(Scene& scene) {
  scene.movx -= 4;
  if (scene.movx > 160) return;
  scene.movflg = kHover;
  scene.movtim = 0;
}

void uproot(Game& game) {
  Scene& scene = game.scene;
  scene.movflg = kLift;
  scene.movyy = kBedHeight;
  // The level is copied before replant works on the bed, and lift draws the stolen carrot from
  // that copy.
  scene.movcnt = game.s.ninjinlv[scene.movtag];
  replant(game, scene.movtag);
  // Five puffs, their angles spread in even steps from 0 to -4/5 of a half turn.
  for (int k = 0; k < 5; ++k) {
    callefe(game, kind_kemuri, ninjinx[scene.movtag], kBedHeight, 0, -3.14 / 5 * k, 10);
  }
}

void hover(Game& game) {
  Scene& scene = game.scene;
  if (scene.movtim <= 15) return;
  const int bed = ninjinx[scene.movtag];
  // The step shrinks to the gap that is left, so the UFO stops exactly over the bed and the
  // equality below can hold: from 157 to a bed at 160 it moves 2, then 1.
  scene.movx += std::clamp(bed - scene.movx, -2.0, 2.0);
  // Even a UFO that is already in place waits until frame 41.
  if (scene.movx == bed && scene.movtim > 40) uproot(game);
}

void lift(Game& game) {
  Scene& scene = game.scene;
  if (scene.movtim % 8 == 0) play(game, se_nyu);
  // From 294 the carrot takes 48 frames to pass above 200, and ends at 198.
  scene.movyy -= 2;
  draw(game.screen, whole_carrot(scene.movcnt, game.s.daikon[scene.movtag]),
       ninjinx[scene.movtag] - hchip, scene.movyy - hchip);
  if (scene.movyy >= kFlightHeight) return;
  scene.movflg = kLeave;
  scene.movtim = 0;
}

void leave(Game& game) {
  Scene& scene = game.scene;
  scene.movx -= 2;
  draw(game.screen, kThanksBubble.at(0, scene.movani), scene.movx - 16, 144);
  // Tested for equality, so that the wipe is started once although the scene goes on being drawn.
  if (scene.movtim == 60) trans_whole_screen(game, phase_menu_init, 3);
}

void draw_thief(Game& game) {
  Scene& scene = game.scene;
  // The thanks bubble uses the same picture number, and so changes in time with the UFO.
  if (tick(scene.movanis, 2)) scene.movani = (scene.movani + 1) % 4;
  scene.movr += 0.1;
  draw(game.screen, kThief.frame(scene.movani), scene.movx - hchip,
       kFlightHeight - hchip + 6 * sin(scene.movr), -1);
}

// Nothing repaints the control panel during this scene, so a ripple that touched it would stay.
void keep_ripples_off_panel(Game& game) {
  for (Actor& effect : game.efe) {
    if (effect.t_kind == kind_clickhamon && effect.t_y + kRippleRadius > kPlayAreaHeight) {
      efecleaner(effect);
    }
  }
}

}  // namespace

// The sections stand in playing order, so one that ends lets the next run in the same frame. The
// hole is drawn before the carrot, and the UFO after it, so the carrot rises in front of the one
// and behind the other. movtim goes up last, which lets a section that follows a reset begin at 0.
void play_abduction(Game& game) {
  Scene& scene = game.scene;
  bgdisp(game);
  ninjindraw(game);
  if (scene.movflg == kChoose) choose_carrot(game);
  if (scene.movflg == kApproach) approach(scene);
  if (scene.movflg == kHover) hover(game);
  if (scene.movflg >= kLift) draw(game.screen, kHole, ninjinx[scene.movtag] - hchip, jimen - chip);
  if (scene.movflg == kLift) lift(game);
  if (scene.movflg == kLeave) leave(game);
  draw_thief(game);
  jikidisp(game);
  keep_ripples_off_panel(game);
  ++scene.movtim;
}

}  // namespace vostrel
