#pragma once

#include <optional>

namespace vostrel {

// Keeps the game's frame rate, however often it is asked. Times are in milliseconds.
class Pacer {
 public:
  // Whether to run a frame now. Time lost in a stall is given up, not made up.
  bool take_frame(double now);
  double time_to_next_frame(double now) const;

 private:
  std::optional<double> next_;
};

}  // namespace vostrel
