#pragma once

#include "core/game.h"

namespace vostrel {

// Silences the music and sets the title back to its splash.
void rewind_title(Game& game);
// One frame of the title sequence, or of the idle title that it ends on.
void run_title(Game& game);

}  // namespace vostrel
