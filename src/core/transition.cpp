/*
 * Plays a wipe as a row of pictures stretched over the play area or the whole screen. trans only
 * records the target phase; transanime, called each frame, changes to it part of the way through
 * and ends the wipe at the last picture.
 */
#include "core/transition.h"

#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr int kShutPicture = 6;
constexpr int kLastPicture = 15;

void switch_screens(Game& game) {
  game.phase = game.transition.nextphase;
  game.map.stageselectflg = kMapClosed;
  for (Actor& enemy : game.teki) tekicleaner(enemy);
  for (Actor& projectile : game.tama) tamacleaner(projectile);
}

}  // namespace

void trans(Game& game, Phase next, int style) {
  // Fields not named here return to their defaults, so a running wipe starts over, while
  // zengameflg survives to keep its size.
  game.transition = {.transflg = true,
                     .zengameflg = game.transition.zengameflg,
                     .nextphase = next,
                     .trani = style};
}

void trans_whole_screen(Game& game, Phase next, int style) {
  trans(game, next, style);
  game.transition.zengameflg = true;
}

void transanime(Game& game) {
  Transition& wipe = game.transition;
  // The increment sits behind tick, so the count reaches kShutPicture on a single frame and the
  // switch is not repeated.
  if (tick(wipe.transanis, 1) && ++wipe.transani == kShutPicture) switch_screens(game);
  if (wipe.transani >= kLastPicture) {
    wipe.transflg = false;
    wipe.zengameflg = false;
  }
  const double height = wipe.zengameflg ? tate : kPlayAreaHeight;
  draw_turned(game.screen, kWipe.at(wipe.transani, wipe.trani), yoko / 2.0, height / 2, 0,
              yoko / 32.0, height / 32);
}

}  // namespace vostrel
