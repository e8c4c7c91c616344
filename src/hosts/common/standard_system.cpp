#include "hosts/common/standard_system.h"

#include <chrono>
#include <ctime>

namespace vostrel {

std::int64_t StandardSystem::milliseconds() {
  const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

TimeOfDay StandardSystem::local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

// The top 53 bits, so that rounding can never make it 1.
double StandardSystem::random() { return static_cast<double>(dice_() >> 11) * 0x1p-53; }

}  // namespace vostrel
