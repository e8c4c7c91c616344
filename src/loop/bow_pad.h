#pragma once

#include "core/game.h"

namespace vostrel {

// Lets go of the pad once the finger is up; in battle that fires.
void release_bow_pad(Game& game);
// Takes hold of the pad when the finger is on it.
void grab_bow_pad(Game& game);
// Caps a full pull and draws where it aims.
void draw_aim_line(Game& game);

}  // namespace vostrel
