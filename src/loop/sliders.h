#pragma once

#include "core/game.h"

namespace vostrel {

// Draws and runs the two volume sliders, with their top-left corner at (x, y).
void voltyou(Game& game, double x, double y);

}  // namespace vostrel
