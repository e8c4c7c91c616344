#include "loop/battle_driver.h"

namespace vostrel {

void enter_battle(Game& game) { game.phase = phase_battle; }

void run_battle(Game&) {}

void draw_battle_banners(Game&) {}

}  // namespace vostrel
