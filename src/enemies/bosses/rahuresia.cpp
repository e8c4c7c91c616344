// The rafflesia never shoots. It releases three large fluffs, and three more whenever it has been
// alone for a while.
#include <algorithm>

#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

constexpr int kRipeningTime = 100;

bool is_alone(const Game& game) {
  return std::count_if(game.teki.begin(), game.teki.end(),
                       [](const Actor& enemy) { return enemy.in_use(); }) == 1;
}

}  // namespace

void run_boss_rahuresia(Game& game, Actor& flower) {
  flower.t_r *= 0.8;
  if (flower.t_tim == kRipeningTime) {
    for (int k = 1; k <= 3; ++k) release(game, teki_watage1, at(flower), k * qp, 4);
  }
  if (flower.t_tim > kRipeningTime && is_alone(game)) flower.t_tim = 0;
  swing_about(flower, {160, 120}, {uniform(game), 1, 4, 4});
  animate(flower, 4, 4);
  draw_boss(game, flower, flower.t_r);
}

}  // namespace vostrel
