#pragma once

#include <deque>
#include <optional>

#include "core/constants.h"
#include "hosts/common/view.h"

namespace vostrel {

// Makes the game's one pointer out of a mouse or any number of fingers. Events come at any time,
// with points on the surface; the game sees at most one press or release a frame, where it
// happened.
class Finger {
 public:
  const View& view() const { return view_; }
  void set_view(const View& view) { view_ = view; }

  // A press on the black margin is nothing, but a drag may run on over it.
  void press(int id, Position point);
  // Leaving the surface is a release.
  void move(int id, Position point);
  void release(int id, Position point);
  // These release a finger where it last was: the one named, or whichever is down.
  void cancel(int id);
  void let_go();

  // Moves on to what the next frame is to see.
  void next_frame();
  bool pressed() const { return seen_.pressed; }
  Position position() const { return seen_.position; }

 private:
  struct State {
    bool pressed = false;
    Position position;
  };

  View view_ = fit_view({yoko, tate});
  std::optional<int> holder_;  // the finger that is down; any other is ignored
  Position latest_;
  std::deque<State> waiting_;  // presses and releases that no frame has seen yet
  State seen_;
};

}  // namespace vostrel
