#pragma once

#include "core/game.h"
#include "core/text.h"

namespace vostrel {

// Posts this frame's caption, in place of any posted before. The text is not copied.
void manmes(Game& game, TextView text);
// Draws the posted caption and clears the post. A caption gains a character in every frame that it
// is posted again, and starts over after a frame in which it was not.
void manmesdasi(Game& game);

}  // namespace vostrel
