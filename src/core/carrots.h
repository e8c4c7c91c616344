#pragma once

#include "core/game.h"

namespace vostrel {

constexpr int ninjinlvfinal = 2000;  // a carrot's level cap

// Which of the 19 sizes shows a carrot of this level.
int carrot_size(int level);
// A carrot in the ground, and pulled out whole.
Cell planted_carrot(const Save& save, int carrot);
Cell whole_carrot(const Save& save, int carrot);
Cell whole_carrot(int level, bool radish);
// What a carrot sells for, and the experience that eating it gives.
Amount carrot_value(const Save& save, int carrot);
// Back to a seed. Whether it is a radish stays as it is.
void replant(Game& game, int carrot);

}  // namespace vostrel
