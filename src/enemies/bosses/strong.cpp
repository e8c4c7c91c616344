// The death machine fires the barrage with a different shot for each attack, riding two thrusters
// and leaning into its motion.
#include "enemies/behaviours.h"
#include "enemies/bosses/barrage.h"

namespace vostrel {
namespace {

constexpr Ammunition kAssortment{.fan = kind_juryokutama,
                                 .three_way = kind_hanetama,
                                 .stream = kind_osotama,
                                 .aimed_pair = kind_tama};

}  // namespace

void run_boss_strong(Game& game, Actor& machine) {
  double& lean = machine.t_r;
  if (every(machine, 4)) {
    for (const int side : {kLeft, kRight}) smoke(game, at(machine, 33 * side, 6), kDown + lean, 4);
  }
  run_barrage(game, machine, kAssortment);
  lean += 0.1 * (0.03 * machine.t_xx - lean);
  animate(machine, 1, 4);
  draw_boss(game, machine, lean);
}

}  // namespace vostrel
