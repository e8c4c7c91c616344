/*
 * Scales each left and right pair by one shared gain, which carries over from one call to the
 * next.
 */
#include "hosts/desktop/limiter.h"

#include <algorithm>
#include <cmath>

namespace vostrel {
namespace {

constexpr float kCeiling = 0.95F;
constexpr float kRecovery = 0.9998F;  // each sample: about a tenth of a second
constexpr float kInaudible = 1e-4F;

}  // namespace

void Limiter::apply(std::span<float> samples) {
  for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
    const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
    reduction_ = reduction_ < kInaudible ? 0 : reduction_ * kRecovery;
    // A peak of 1.9 gives 1 - 0.95 / 1.9 = 0.5, which brings it down to 0.95.
    if (peak > kCeiling) reduction_ = std::max(reduction_, 1 - kCeiling / peak);
    samples[i] *= 1 - reduction_;
    samples[i + 1] *= 1 - reduction_;
  }
}

}  // namespace vostrel
