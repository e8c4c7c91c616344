/*
 * Keeps the loaded sounds in a list and hands out their places in it as ids for the play methods.
 * Music goes to the mixer's music stream and effects to its channels, where only the effect
 * started last can still be changed or stopped. The finished mix passes through the limiter on the
 * audio thread.
 */
#include "hosts/desktop/speaker.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace vostrel {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferSamples = 1024;

// The mix is made in floats, so that it can run over until the limiter has seen it.
bool open_device() {
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) == 0;
}

void open_silent_device() {
  std::fprintf(stderr, "vostrelkelmund: playing without sound: %s\n", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // Overrides even a driver named in the environment, or the same failure could come again.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (!open_device()) fail("start the mixer");
}

void limit(void* limiter, Uint8* mix, int bytes) {
  // The cast holds because open_device asks for float samples and allows the device no changes.
  static_cast<Limiter*>(limiter)->apply({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

int mixer_volume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// With 8 channels all busy it asks for 16 and returns 8, the first new index, so the new effect
// cuts off no other.
int free_channel() {
  if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
  const int count = Mix_AllocateChannels(-1);
  Mix_AllocateChannels(2 * count);
  return count;
}

}  // namespace

Speaker::Speaker(std::filesystem::path assets) : assets_(std::move(assets)) {
  if (!open_device()) open_silent_device();
  Mix_SetPostMix(limit, &limiter_);
}

Speaker::~Speaker() {
  // The sounds are freed while the mixer is still open, and closing it ends the callback before
  // limiter_ goes.
  recordings_.clear();
  Mix_CloseAudio();
}

std::string Speaker::file(std::string_view name) const {
  return (assets_ / name).string() + ".ogg";
}

SoundId Speaker::load_music(std::string_view name) {
  const std::string path = file(name);
  recordings_.push_back(
      {own(Mix_LoadMUS(path.c_str()), Mix_FreeMusic, "load " + path), {nullptr, Mix_FreeChunk}});
  return static_cast<SoundId>(recordings_.size()) - 1;
}

SoundId Speaker::load_effect(std::string_view name) {
  const SoundId effect = load_music(name);
  const std::string path = file(name);
  recordings_[effect].samples = own(Mix_LoadWAV(path.c_str()), Mix_FreeChunk, "load " + path);
  return effect;
}

void Speaker::play_effect(SoundId effect, double volume) {
  last_channel_ = free_channel();
  // Set before the start, since a channel keeps the volume of the effect it played before.
  set_effect_volume(volume);
  Mix_PlayChannel(last_channel_, recordings_[effect].samples.get(), 0);
}

void Speaker::set_effect_volume(double volume) {
  if (last_channel_ >= 0) Mix_Volume(last_channel_, mixer_volume(volume));
}

void Speaker::stop_effect() {
  if (last_channel_ >= 0) Mix_HaltChannel(last_channel_);
}

void Speaker::play_music(SoundId sound, Repeat repeat) {
  Mix_PlayMusic(recordings_[sound].stream.get(), repeat == Repeat::kLoop ? -1 : 1);
}

void Speaker::set_music_volume(double volume) { Mix_VolumeMusic(mixer_volume(volume)); }

void Speaker::stop_music() { Mix_HaltMusic(); }

}  // namespace vostrel
