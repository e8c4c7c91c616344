#include "core/numbers.h"

#include "core/game.h"

namespace vostrel {
namespace {

double within_half_turn(double r) {
  for (int turns = 0; turns < 100 && std::abs(r) > 3.14; ++turns) r += r < 0 ? 6.28 : -6.28;
  return r;
}

// An angle on the border of two directions takes the lower.
int direction(double angle, int count) {
  const double r = within_half_turn(angle);
  const double width = 16.0 / count;  // of one direction, in sixteenths of a turn
  const double last_border = (8 - width / 2) * ep;
  if (r <= -last_border || r >= last_border) return 0;
  for (int k = 1; k < count; ++k) {
    if (r <= ((k + 0.5) * width - 8) * ep) return k;
  }
  return 0;
}

}  // namespace

double uniform(Game& game) { return game.platform.system.random(); }

int rnd(Game& game, double n) { return cut(std::floor(uniform(game) * cut(n))); }

int rad16(double r) { return direction(r, 16); }

int rad8(double r) { return direction(r, 8); }

}  // namespace vostrel
