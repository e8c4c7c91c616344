#pragma once

#include "core/game.h"

namespace vostrel {

// One frame of an action's results: a message takes many, and any other entry one.
void play_back_results(Game& game);
// One frame of naming those whom the action felled. After that the battle goes on or is decided.
void announce_the_fallen(Game& game);

}  // namespace vostrel
