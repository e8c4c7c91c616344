// The kinds that swim in bursts. They turn only while slow, toward a point high over the half of
// the field that the rabbit is not in.
#include <algorithm>

#include "enemies/behaviours.h"
#include "enemies/vocabulary.h"

namespace vostrel {
namespace {

enum State { kNew, kSwimming };

// Starts a new dash if the last has died away, and says whether it did.
bool dash(Actor& dasher) {
  if (dasher.t_ai == kNew) {
    dasher.t_ai = kSwimming;
    set_target(dasher, {yoko / 2.0, jimen / 2.0});
  }
  if (dasher.t_speed > 0.1) return false;
  dasher.t_speed = 12;
  return true;
}

// Turns toward the target if it is slower than `limit`, and says whether it is.
bool turn_below(Actor& dasher, double limit, double share) {
  const bool slow_enough = dasher.t_speed < limit;
  steer(dasher, bearing(dasher, target(dasher)), slow_enough ? share : 0);
  return slow_enough;
}

void coast(Game& game, Actor& dasher, double drag) {
  if (enter_after(dasher, 100, kSwimming)) {
    set_target(dasher, {80 + 0.5 * (yoko - game.rabbit.jx), jimen / 4.0});
  }
  advance(dasher, dasher.t_r, dasher.t_speed);
  dasher.t_muki = std::abs(dasher.t_r) >= 1.57 ? kLeft : kRight;
  dasher.t_x = std::clamp(dasher.t_x, -16.0, yoko + 16.0);
  dasher.t_y = std::min<double>(dasher.t_y, jimen - hchip);
  dasher.t_speed *= drag;
  // Heading left it is flipped top to bottom, and so swims upright.
  draw_turned(game.screen, picture(dasher), dasher.t_x, dasher.t_y, dasher.t_r, 1, dasher.t_muki);
}

}  // namespace

// Fires only when the rabbit happens to lie straight ahead.
void run_fish(Game& game, Actor& fish) {
  double& shots = fish.t_C;
  if (dash(fish)) shots = 0;
  if (turn_below(fish, 2, 0.05)) {
    const double to_rabbit = aim(game, at(fish));
    wrap_heading(fish, to_rabbit);
    if (to_rabbit > fish.t_r - 0.15 && to_rabbit < fish.t_r + 0.15 && shots < 2) {
      ++shots;
      flash(game, at(fish));
      fire(game, {kind_tama, 4, 7}, at(fish), fish.t_r);
    }
  }
  animate(fish, 4, 4);
  coast(game, fish, 0.85);
}

void run_missile_fish(Game& game, Actor& fish) {
  double& dashes = fish.t_C;
  if (fish.t_ai == kNew) dashes = 1;
  if (dash(fish) && tick(dashes, 2)) fire(game, {kind_missle, 4, 7}, at(fish), fish.t_r + 3.14);
  turn_below(fish, 2, 0.07);
  animate(fish, 4, 4);
  coast(game, fish, 0.8);
}

// Its pictures gather its legs as it comes to rest, and the next dash kicks them out.
void run_octopus(Game& game, Actor& octopus) {
  double& dashes = octopus.t_C;
  if (dash(octopus)) {
    octopus.t_ani = octopus.t_anis = 0;
    if (tick(dashes, 1)) fire(game, {kind_sumi, 16, 7}, at(octopus), octopus.t_r + 3.14);
  }
  if (turn_below(octopus, 3, 0.05)) wrap_heading(octopus, aim(game, at(octopus)));
  if (octopus.t_speed < 1 && !play_once(octopus, 4, 4)) octopus.t_ani = 3;
  coast(game, octopus, 0.85);
}

}  // namespace vostrel
