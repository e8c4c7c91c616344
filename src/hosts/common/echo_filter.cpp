/*
 * Passes on the first start of an effect in a frame and drops repeats, along with a volume change
 * or stop meant for a dropped one.
 */
#include "hosts/common/echo_filter.h"

#include <algorithm>

namespace vostrel {

void EchoFilter::play_effect(SoundId effect, double volume) {
  last_sounds_ = std::find(started_.begin(), started_.end(), effect) == started_.end();
  if (!last_sounds_) return;
  started_.push_back(effect);
  output_.play_effect(effect, volume);
}

void EchoFilter::set_effect_volume(double volume) {
  if (last_sounds_) output_.set_effect_volume(volume);
}

void EchoFilter::stop_effect() {
  if (!last_sounds_) return;
  last_sounds_ = false;
  // Once stopped, the effect may start again in the same frame. The list is empty if a new frame
  // has begun since.
  if (!started_.empty()) started_.pop_back();
  output_.stop_effect();
}

}  // namespace vostrel
