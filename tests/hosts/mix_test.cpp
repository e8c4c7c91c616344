/*
 * Checks the two stages that tame the sound: EchoFilter, which passes on an effect at most once a
 * frame, and Limiter, which holds down peaks. Both keep state between calls, so the order of the
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hosts/common/echo_filter.h"
#include "hosts/desktop/limiter.h"
#include "support/fakes.h"

namespace vostrel {
namespace {

TEST(EchoFilter, SoundsAnEffectOnceAFrameAndNeverStopsTheWrongOne) {
  FakeAudio output;
  EchoFilter audio(output);
  const SoundId shot = audio.load_effect("shot");
  const SoundId hit = audio.load_effect("hit");
  for (const SoundId effect : {shot, shot, hit, shot}) audio.play_effect(effect, 1);
  // The latest request was for the shot, but it was swallowed and the hit was the last to sound.
  // Passing the stop on would cut off the hit.
  audio.stop_effect();
  EXPECT_EQ(std::tie(output.starts["shot"], output.starts["hit"], output.effects_stopped),
            std::tuple(1, 1, 0));

  audio.next_frame();
  audio.play_effect(shot, 1);
  audio.set_effect_volume(0.5);
  EXPECT_EQ(output.effect_volume, 0.5);
  audio.stop_effect();
  // Once stopped, the shot may sound again within the same frame.
  audio.play_effect(shot, 1);
  EXPECT_EQ(std::tie(output.starts["shot"], output.effects_stopped), std::tuple(3, 1));
}

// A second of stereo.
std::vector<float> tone(float level) {
  std::vector<float> samples(88200);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = level * std::sin(0.03F * i);
  return samples;
}

TEST(Limiter, TurnsDownOnlyWhatWouldClipAndRecovers) {
  Limiter limiter;
  const auto limited = [&limiter](float level) {
    std::vector<float> samples = tone(level);
    limiter.apply(samples);
    return samples;
  };
  EXPECT_EQ(limited(0.9F), tone(0.9F));

  const std::vector<float> loud = limited(4);
  const std::vector<float> wanted = tone(0.95F);
  EXPECT_LT(*std::max_element(loud.begin(), loud.end()), 1);
  // The first 200 samples are left out, as the gain is still settling there.
  for (std::size_t i = 200; i < loud.size(); ++i) ASSERT_NEAR(loud[i], wanted[i], 0.03) << i;

  // Two seconds of quiet give the gain time to return to exactly 1.
  limited(0.5F);
  limited(0.5F);
  EXPECT_EQ(limited(0.5F), tone(0.5F));
}

}  // namespace
}  // namespace vostrel
