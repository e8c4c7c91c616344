#pragma once

#include "core/game.h"
#include "hosts/common/echo_filter.h"
#include "hosts/common/finger.h"
#include "hosts/common/json_store.h"
#include "hosts/common/pacer.h"

namespace vostrel {

// The game as both real hosts run it: at its own rate, with a finger's events handed over between
// frames. The display's pointer is expected to be that finger's position.
class Driver {
 public:
  Driver(Display& display, Audio& audio, Shelf& shelf, System& system, Finger& finger)
      : finger_(finger), audio_(audio), store_(shelf), game_({display, audio_, store_, system}) {}

  // Runs a frame if one is due at this time, in milliseconds. True when there is a new picture.
  bool advance(double now);
  double time_to_next_frame(double now) const { return pacer_.time_to_next_frame(now); }
  const Game& game() const { return game_; }

  void press_back();
  void deactivate();
  void activate();
  // For when the application ends, or may be ended without notice.
  void keep_changes() { store_.keep_changes(); }

 private:
  Finger& finger_;
  Pacer pacer_;
  EchoFilter audio_;
  JsonStore store_;
  Game game_;
};

}  // namespace vostrel
