/*
 * Draws a scene's buttons and tests them against the very rectangle they fill; a tap during a wipe
 * is dropped without a sound.
 */
#include "scenes/buttons.h"

#include "core/draw.h"
#include "core/input.h"
#include "core/sound.h"

namespace vostrel {
namespace {

constexpr Cell kSkip{buf_movie, 336, 240, 64, 64};

}  // namespace

bool scene_button(Game& game, const Cell& picture, double x, double y) {
  draw(game.screen, picture, x, y);
  if (!airbutton(game, {x, y, x + picture.w, y + picture.h})) return false;
  if (game.transition.transflg) return false;
  play(game, se_po);
  return true;
}

bool skip_button(Game& game) { return scene_button(game, kSkip, 256, 0); }

}  // namespace vostrel
