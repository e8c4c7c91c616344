#include "loop/home.h"

namespace vostrel {

void enter_home(Game& game) {
  game.phase = phase_menu;
  game.platform.store.flush();
}

void run_home(Game&) {}

void read_debug_code(Game&) {}

}  // namespace vostrel
