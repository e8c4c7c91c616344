#pragma once

#include "core/numbers.h"

namespace vostrel {

struct Throw {
  double angle;
  double speed;
};

// How to throw the effect at `phase` of a ring, for the ring to spread as an ellipse.
inline Throw along_ellipse(double phase, double speed_across, double speed_down) {
  const double xx = speed_across * cos(phase);
  const double yy = speed_down * sin(phase);
  return {atan(yy, xx), length(xx, yy)};
}

}  // namespace vostrel
