#pragma once

#include <span>

namespace vostrel {

// Turns a stereo mix down at once when it would clip, and slowly up again. A mix that stays below
// the ceiling passes unchanged.
class Limiter {
 public:
  // Left and right samples by turns.
  void apply(std::span<float> samples);

 private:
  float reduction_ = 0;  // 1 minus the gain
};

}  // namespace vostrel
