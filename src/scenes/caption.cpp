/*
 * Types a caption out by one character a frame, placed by its full length so that the letters
 * already shown stay still.
 */
#include "scenes/caption.h"

namespace vostrel {

void manmes(Game& game, TextView text) { game.scene.caption.manmesnakami = text; }

void manmesdasi(Game& game) {
  CaptionLine& caption = game.scene.caption;
  const TextView text = caption.manmesnakami;
  if (text != caption.manmeshikae) {
    caption.manmeshikae = text;
    caption.manmestim = 0;
  }
  const int characters = static_cast<int>(text.size());
  // Stopping at the length leaves the finished caption standing.
  if (caption.manmestim < characters) ++caption.manmestim;
  const int left = (yoko - kGlyphSize * characters) / 2;
  print(game.screen, text.substr(0, caption.manmestim), left, movoffy + 246, kLightText);
  caption.manmesnakami = {};
}

}  // namespace vostrel
