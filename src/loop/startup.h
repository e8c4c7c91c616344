#pragma once

#include "core/game.h"

namespace vostrel {

constexpr int kStartupSteps = 16;

inline bool has_started(const Game& game) { return game.startup_step == kStartupSteps; }

// The next of the start-up steps, which take a frame each.
void run_startup_step(Game& game);

}  // namespace vostrel
