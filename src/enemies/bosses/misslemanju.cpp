// The missile bun fires the barrage with nothing but homing missiles.
#include "enemies/behaviours.h"
#include "enemies/bosses/barrage.h"

namespace vostrel {
namespace {

constexpr Ammunition kAllMissiles{kind_missle, kind_missle, kind_missle, kind_missle};

}  // namespace

void run_boss_misslemanju(Game& game, Actor& bun) {
  run_barrage(game, bun, kAllMissiles);
  animate(bun, 5, 4);
  draw_boss(game, bun, bun.t_r);
}

}  // namespace vostrel
