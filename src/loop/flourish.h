#pragma once

#include "core/game.h"

namespace vostrel {

// A ring of smoke, and sparkles that run round it: something good has been had or made.
void flourish(Game& game, double x, double y);

}  // namespace vostrel
