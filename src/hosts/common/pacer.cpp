#include "hosts/common/pacer.h"

#include <algorithm>

#include "loop/application.h"

namespace vostrel {
namespace {

constexpr double kPeriod = 1000.0 / kFramesPerSecond;
// A refresh that comes a hair early still gets its frame; waiting for the next would stutter.
constexpr double kSlack = 3;
// Waiting for the display's refresh never makes a frame this late.
constexpr double kStall = 20;

}  // namespace

bool Pacer::take_frame(double now) {
  const double due = next_.value_or(now);
  if (now < due - kSlack) return false;
  next_ = (now - due > kStall ? now : due) + kPeriod;
  return true;
}

double Pacer::time_to_next_frame(double now) const {
  return std::max(0.0, next_.value_or(now) - now);
}

}  // namespace vostrel
