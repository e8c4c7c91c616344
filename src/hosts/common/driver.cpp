#include "hosts/common/driver.h"

#include "loop/application.h"

namespace vostrel {

bool Driver::advance(double now) {
  if (!pacer_.take_frame(now)) return false;
  const bool was_pressed = finger_.pressed();
  finger_.next_frame();
  if (finger_.pressed() && !was_pressed) mousedownHandler(game_);
  if (!finger_.pressed() && was_pressed) mouseupHandler(game_);
  audio_.next_frame();
  run_frame(game_);
  return true;
}

void Driver::press_back() { KeyDown(game_, Key::kBack); }

// The release of a finger that is down now would go to whatever has come in front.
void Driver::deactivate() {
  finger_.let_go();
  onDeactivate(game_);
}

void Driver::activate() { onActivate(game_); }

}  // namespace vostrel
