/*
 * Runs the game frame by frame for the tests, on fake devices and a clock that moves only with the
 * frames. step() is where a frame is run, and the waits and taps build on it. A relaunch replaces
 * the game, its store and the audio, while the shelf, the clock and the frame count carry on, as a
 * device would between two runs.
 */
#include "support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "core/save_record.h"
#include "hosts/common/json.h"
#include "loop/application.h"
#include "loop/startup.h"

namespace vostrel {
namespace {

std::string record_file() { return std::string(kStoreName) + ".json"; }

// With VOSTRELKELMUND_FILM set to n, every nth frame is saved under the running test's name.
void film(const Headless& host) {
  static const char* const setting = std::getenv("VOSTRELKELMUND_FILM");
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  // Text that is no number reads as 0, and the lower bound of 1 then films each frame instead of
  // dividing by zero.
  if (setting == nullptr || test == nullptr || host.frames() % std::max(std::atoi(setting), 1) != 0)
    return;
  // Frame 42 ends in -000042, so the files sort in the order of play.
  std::string name = test->name() + ('-' + std::to_string(1'000'000 + host.frames()).substr(1));
  // Names of parameterised tests contain slashes, which would be taken for folders.
  std::replace(name.begin(), name.end(), '/', '-');
  host.save_frame(name);
}

}  // namespace

Save started_save() {
  Save save;
  shokika(save);
  save.saveflg = true;
  return save;
}

Headless::Headless(std::uint64_t seed) {
  system.dice.seed(seed);
  kill_and_relaunch();
}

// Changes just the shelf, so it has to come before start().
void Headless::put_save(const Save& save) { put_json(to_json(encode_save(save))); }

void Headless::put_json(const std::string& json) { shelf.texts[record_file()] = json; }

std::optional<Save> Headless::stored_save() {
  const auto record = parse_record(shelf.read(record_file()).text.value_or(""));
  if (!record) return std::nullopt;
  return decode_save(*record).save;
}

void Headless::start() { step(kStartupSteps); }

void Headless::tap_through_title() {
  while (game_->title.titleflg != kTitleIdle) tap(160, 240);
  tap(160, 240);
}

void Headless::start_at_home(const Save& save) {
  put_save(save);
  start();
  tap_through_title();
  step_to(phase_menu);
}

void Headless::jump_to_stage(int stage) {
  game_->battle.genstage = stage;
  game_->phase = phase_battle_init;
  step();
}

void Headless::quit_and_relaunch() {
  // This is what sets quitting apart from being killed, where unsaved changes are lost.
  store_->keep_changes();
  kill_and_relaunch();
}

void Headless::kill_and_relaunch() {
  audio = {};
  system.exited = false;
  // The store has to exist first, since the new game is given a reference to it.
  store_ = std::make_unique<JsonStore>(shelf);
  game_ = std::make_unique<Game>(Platform{display, audio, *store_, system});
  game_->screen.watcher = &reader;
}

void Headless::step(int count) {
  for (int i = 0; i < count; ++i) {
    // Before the frame is drawn, so that the reader afterwards describes this frame.
    reader.begin_frame();
    run_frame(*game_);
    // Whole milliseconds that add up to a second every thirty frames.
    system.now += (frames_ + 1) * 1000 / kFramesPerSecond - frames_ * 1000 / kFramesPerSecond;
    // Raised after the clock, which needs the old count: the first three frames last 33, 33 and 34
    // milliseconds.
    ++frames_;
    film(*this);
  }
}

int Headless::step_until(const std::function<bool()>& condition, int limit) {
  int count = 0;
  // Tested before each step, so a condition that already holds costs no frame. It is called once
  // more below and should change nothing.
  for (; count < limit && !condition(); ++count) step();
  EXPECT_TRUE(condition()) << "still waiting after " << limit << " frames";
  return count;
}

void Headless::step_to(Phase phase, int limit) {
  step_until([&] { return game_->phase == phase && !game_->transition.transflg; }, limit);
}

void Headless::press(double x, double y) {
  // The finger has to be in place before the handler is told of the press.
  move(x, y);
  mousedownHandler(*game_);
}

void Headless::move(double x, double y) { display.finger = {x, y}; }

void Headless::release() { mouseupHandler(*game_); }

void Headless::back_key() { KeyDown(*game_, Key::kBack); }

void Headless::tap(double x, double y) {
  press(x, y);
  step();
  release();
  step();
}

void Headless::tap(const Area& area) {
  tap((area.left + area.right) / 2, (area.top + area.bottom) / 2);
}

void Headless::save_frame(const std::string& name) const {
  const char* folder = std::getenv("VOSTRELKELMUND_FRAMES");
  if (folder == nullptr) return;
  std::filesystem::create_directories(folder);
  save_png(game_->screen, std::string(folder) + "/" + name + ".png");
}

}  // namespace vostrel
