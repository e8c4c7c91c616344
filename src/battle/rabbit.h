#pragma once

#include "core/game.h"

namespace vostrel {

// Animates and draws the rabbit with its bow, and counts its invulnerability down.
void jikidisp(Game& game);

}  // namespace vostrel
