#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <vector>

#include "hosts/desktop/limiter.h"
#include "hosts/desktop/sdl.h"
#include "platform/audio.h"

namespace vostrel {

// Sound through SDL_mixer. Where there is no audio device it plays to nobody.
class Speaker final : public Audio {
 public:
  explicit Speaker(std::filesystem::path assets);
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker() override;

  void select_ambient_mode() override {}  // a desktop always mixes its applications' sound
  SoundId load_effect(std::string_view name) override;
  SoundId load_music(std::string_view name) override;
  void play_effect(SoundId effect, double volume) override;
  void set_effect_volume(double volume) override;
  void stop_effect() override;
  void play_music(SoundId sound, Repeat repeat) override;
  void set_music_volume(double volume) override;
  void stop_music() override;

 private:
  struct Recording {
    Owned<Mix_Music> stream;   // for the music channel, which plays effects too
    Owned<Mix_Chunk> samples;  // of an effect
  };

  std::string file(std::string_view name) const;

  std::filesystem::path assets_;
  std::vector<Recording> recordings_;
  int last_channel_ = -1;  // of the effect started last
  Limiter limiter_;        // belongs to the audio thread
};

}  // namespace vostrel
