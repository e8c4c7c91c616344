/*
 * Answers the game's platform calls from memory, with public fields that a test can set beforehand
 * or read afterwards. The finger and the clock stay where they are until someone writes to them.
 * Sounds are known by their place in the list of loaded names, which lets the counts be kept by
 * name.
 */
#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/state/sound.h"
#include "hosts/common/json_store.h"
#include "platform/platform.h"
#include "support/pictures.h"

// A machine with no window, loudspeaker or disk, which a test sets and reads directly.
namespace vostrel {

struct FakeDisplay final : Display {
  Position finger;
  Quality quality = Quality::kLow;
  bool awake = false;

  const Image& load_image(std::string_view name) override { return baked_sheet(name); }
  void set_quality(Quality wanted) override { quality = wanted; }
  void keep_awake() override { awake = true; }
  Position pointer() override { return finger; }
};

struct FakeAudio final : Audio {
  std::vector<std::string> loaded;
  std::map<std::string, int, std::less<>> starts;  // how often each sound was started
  std::string music;                               // what the music channel plays; "" for nothing
  Repeat music_repeat = Repeat::kOnce;
  double effect_volume = 0;
  double music_volume = 0;
  int effects_stopped = 0;

  // Looking up a sound that was not started adds it with a count of 0, which is why this is not
  // const.
  int started(Effect effect) { return starts[std::string(kEffectNames[effect])]; }
  int started(Music tune) { return starts[std::string(kMusicNames[tune])]; }
  bool playing(Music tune) const { return music == kMusicNames[tune]; }

  void select_ambient_mode() override {}
  SoundId load_effect(std::string_view name) override {
    loaded.emplace_back(name);
    // The first sound gets 0. Effects and music share the list, so their ids do not collide; a
    // name loaded twice has two ids but one count.
    return static_cast<SoundId>(loaded.size()) - 1;
  }
  SoundId load_music(std::string_view name) override { return load_effect(name); }
  void play_effect(SoundId effect, double volume) override {
    ++starts[loaded[effect]];
    effect_volume = volume;
  }
  void set_effect_volume(double volume) override { effect_volume = volume; }
  void stop_effect() override { ++effects_stopped; }
  void play_music(SoundId sound, Repeat repeat) override {
    music = loaded[sound];
    music_repeat = repeat;
    ++starts[music];
  }
  void set_music_volume(double volume) override { music_volume = volume; }
  void stop_music() override { music.clear(); }
};

struct FakeSystem final : System {
  std::mt19937_64 dice;
  std::deque<double> next_randoms;  // handed out before the dice are rolled again
  std::int64_t now = 0;
  TimeOfDay time_of_day{12, 34, 0};
  std::vector<std::string> opened_urls;
  bool exited = false;

  std::int64_t milliseconds() override { return now; }
  TimeOfDay local_time() override { return time_of_day; }
  double random() override {
    // Dropping 11 of 64 bits leaves 53, as many as a double holds exactly. Scaled by 2 to the -53,
    // the result is at least 0 and below 1.
    if (next_randoms.empty()) return static_cast<double>(dice() >> 11) * 0x1p-53;
    const double next = next_randoms.front();
    next_randoms.pop_front();
    return next;
  }
  void open_url(std::string_view url) override { opened_urls.emplace_back(url); }
  // Only notes the wish: control returns to the game, and the test decides what follows.
  void exit() override { exited = true; }
};

struct MemoryShelf final : Shelf {
  std::map<std::string, std::string> texts;
  bool full = false;        // every write fails
  bool unreadable = false;  // every read fails
  int writes = 0;

  Entry read(const std::string& name) override {
    // The first field is true although there is no text, which tells a failed read from a missing
    // name, even if the name was not written before.
    if (unreadable) return {true, std::nullopt};
    const auto found = texts.find(name);
    return found == texts.end() ? Entry{} : Entry{true, found->second};
  }
  bool write(const std::string& name, const std::string& text) override {
    // The earlier text stays as it was, and the attempt is not counted.
    if (full) return false;
    texts[name] = text;
    ++writes;
    return true;
  }
  void remove(const std::string& name) override { texts.erase(name); }
};

}  // namespace vostrel
