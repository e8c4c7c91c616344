#pragma once

#include "core/game.h"

namespace vostrel {

// Sets the scene named by `moviephase` to its beginning.
void rewind_scene(Game& game);
// Plays one frame of it.
void moviedisp(Game& game);

}  // namespace vostrel
