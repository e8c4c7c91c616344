#pragma once

#include "core/game.h"

// What a host calls. Events arrive between frames, on the one thread.
namespace vostrel {

constexpr int kFramesPerSecond = 30;

enum class Key { kBack, kOther };

// Runs one frame, which leaves its picture in `game.screen.bmp_data`. The first sixteen are the
// start-up, and are black.
void run_frame(Game& game);

// The pointer was pressed; it was released, or left the screen.
void mousedownHandler(Game& game);
void mouseupHandler(Game& game);
void KeyDown(Game& game, Key key);
// The application went to the background; it came back.
void onDeactivate(Game& game);
void onActivate(Game& game);

}  // namespace vostrel
