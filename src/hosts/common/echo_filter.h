#pragma once

#include <vector>

#include "platform/audio.h"

namespace vostrel {

// Sounds an effect once however often one frame starts it. The copies would line up sample for
// sample, and be heard as one sound many times too loud.
class EchoFilter final : public Audio {
 public:
  explicit EchoFilter(Audio& output) : output_(output) {}

  void next_frame() { started_.clear(); }

  void play_effect(SoundId effect, double volume) override;
  void set_effect_volume(double volume) override;
  void stop_effect() override;

  void select_ambient_mode() override { output_.select_ambient_mode(); }
  SoundId load_effect(std::string_view name) override { return output_.load_effect(name); }
  SoundId load_music(std::string_view name) override { return output_.load_music(name); }
  void play_music(SoundId sound, Repeat repeat) override { output_.play_music(sound, repeat); }
  void set_music_volume(double volume) override { output_.set_music_volume(volume); }
  void stop_music() override { output_.stop_music(); }

 private:
  Audio& output_;
  std::vector<SoundId> started_;  // in this frame
  bool last_sounds_ = false;      // the effect started last was passed on, and not stopped since
};

}  // namespace vostrel
