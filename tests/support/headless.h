#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/input.h"
#include "support/fakes.h"
#include "support/screen_reader.h"

namespace vostrel {

// The record of a game that has been started and nothing more.
Save started_save();

// The host of the tests. A seed and the pointer events decide a whole run, which goes as fast as
// the processor does.
class Headless {
 public:
  // Nothing has run yet, and the store is empty.
  explicit Headless(std::uint64_t seed = 1);

  FakeDisplay display;
  FakeAudio audio;
  FakeSystem system;
  MemoryShelf shelf;
  ScreenReader reader;

  Game& game() { return *game_; }
  const Game& game() const { return *game_; }
  std::int64_t frames() const { return frames_; }

  // Puts a record into the store, for the next start to find.
  void put_save(const Save& save);
  void put_json(const std::string& json);
  // What the store holds now; nothing if it is empty.
  std::optional<Save> stored_save();

  // Runs the start-up. The next frame is the title's first.
  void start();
  // From the splash, taps through to the idle title and then taps to start.
  void tap_through_title();
  // Starts from this record and taps through to the home field, until the wipe is over.
  void start_at_home(const Save& save = started_save());
  // Goes straight to a stage, without the map or a wipe, and runs its first frame.
  void jump_to_stage(int stage);
  // Ends the application in good order, or abruptly, and launches it anew without running a frame.
  void quit_and_relaunch();
  void kill_and_relaunch();

  void step(int count = 1);
  // Runs frames until the condition holds and returns how many; fails the test after `limit`.
  int step_until(const std::function<bool()>& condition, int limit = 10000);
  // Runs until the phase has come and its wipe is over.
  void step_to(Phase phase, int limit = 10000);

  // Events; these run no frame.
  void press(double x, double y);
  void move(double x, double y);
  void release();
  void back_key();
  // Two frames: one pressed, and the one in which the tap counts.
  void tap(double x, double y);
  void tap(const Area& area);

  // Saves the last frame as <name>.png in the folder that VOSTRELKELMUND_FRAMES names, if any.
  void save_frame(const std::string& name) const;

 private:
  std::unique_ptr<JsonStore> store_;
  std::unique_ptr<Game> game_;
  std::int64_t frames_ = 0;
};

}  // namespace vostrel
