#pragma once

#include "core/game.h"

// One tick of each scene. All of them end with a wipe over the whole screen to the home field, and
// play on under it until it switches.
namespace vostrel {

void play_opening(Game& game);
void play_mid_story(Game& game);
void play_ending(Game& game);
void play_shrine(Game& game);
void play_abduction(Game& game);

}  // namespace vostrel
