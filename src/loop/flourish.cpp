/*
 * Spawns eight rounds of effects: a puff of smoke at the given point, and two sparkles on opposite
 * sides of it, 20 pixels out.
 */
#include "loop/flourish.h"

#include "battle/spawn.h"
#include "core/numbers.h"

namespace vostrel {

void flourish(Game& game, double x, double y) {
  for (int k = 0; k < 8; ++k) {
    const double angle = k * qp;
    const double dx = 20 * cos(angle);
    const double dy = 20 * sin(angle);
    callefe(game, kind_kemuri, x, y, 0, angle, 7);
    callefe(game, kind_kirari, x + dx, y + dy, -2 * k, angle, 2);
    callefe(game, kind_kirari, x - dx, y - dy, -2 * k, angle + 3.14, 2);
  }
}

}  // namespace vostrel
