#pragma once

#include <string_view>

namespace vostrel {

using SoundId = int;

enum class Repeat { kOnce, kLoop };

// Any number of overlapping effects, and one music channel. Volumes run from 0 to 1.
class Audio {
 public:
  virtual ~Audio() = default;

  // Asks to mix with other applications' sound and to obey the silent switch, where there is one.
  virtual void select_ambient_mode() = 0;
  // Both kinds of sound share one numbering.
  virtual SoundId load_effect(std::string_view name) = 0;
  virtual SoundId load_music(std::string_view name) = 0;

  virtual void play_effect(SoundId effect, double volume) = 0;
  // These two act on the effect that was started last.
  virtual void set_effect_volume(double volume) = 0;
  virtual void stop_effect() = 0;

  // Replaces what the music channel plays with a music or an effect, at the channel's volume.
  virtual void play_music(SoundId sound, Repeat repeat) = 0;
  virtual void set_music_volume(double volume) = 0;
  virtual void stop_music() = 0;
};

}  // namespace vostrel
