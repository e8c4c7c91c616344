#pragma once

#include <cmath>
#include <limits>

namespace vostrel {

struct Game;

using std::cos;
using std::sin;
using std::sqrt;

// The one way in which a real becomes an integer: toward zero, held at the type's ends, and 0 for
// what is not a number.
template <class Integer = int>
Integer cut(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

// The angle of the vector (x, y).
inline double atan(double y, double x) { return std::atan2(y, x); }
// The length of the vector (x, y).
inline double length(double x, double y) { return sqrt(x * x + y * y); }

// A random real in [0, 1).
double uniform(Game& game);
// A random integer from 0 to n - 1, n being cut first; 0 for an n of 0.
int rnd(Game& game, double n);

// The sprite column for an angle among 16 or 8 directions: 0 points left, then clockwise.
int rad16(double r);
int rad8(double r);

// Counts a frame of an animation whose pictures last `hold` + 1 frames; true when the next is due.
template <class Counter>
bool tick(Counter& counter, int hold) {
  if (++counter <= hold) return false;
  counter = 0;
  return true;
}

}  // namespace vostrel
