// The bamboo-copter man keeps to the side away from the rabbit for his lobbed and his aimed shots,
// jitters along the top spinning crosses, and then comes right overhead with lightning.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kLobbing, kAiming, kSpinningCrosses, kThundering };

Point rotor(const Actor& copter) { return at(copter, 12, -40); }

// Passes to the next state after the last of so many shots.
void count_shot(Actor& copter, int total, State next) {
  double& shots = copter.t_D;
  if (tick(shots, total - 1)) enter(copter, next);
}

// All but the lightning swap sides, so a round's first lob does not always go the same way.
void swap_sides(Actor& copter) {
  double& to_the_left = copter.t_C;
  flip(to_the_left);
}

void lob(Game& game, Actor& copter) {
  const double to_the_left = copter.t_C;
  fire(game, {kind_juryokutama, 8, 8}, rotor(copter), 3.14 * to_the_left);
  swap_sides(copter);
  count_shot(copter, 11, kAiming);
}

void fire_aimed(Game& game, Actor& copter) {
  fire(game, {kind_hanetama, 8, 8}, rotor(copter), aim(game, at(copter)));
  swap_sides(copter);
  count_shot(copter, 11, kSpinningCrosses);
}

void fire_cross(Game& game, Actor& copter) {
  const double shots = copter.t_D;
  for (const double arm : {0.0, 3.14, 1.57, -1.57}) {
    fire(game, {kind_osotama, 8, 8}, rotor(copter), 0.2 * shots + arm);
  }
  swap_sides(copter);
  count_shot(copter, 41, kThundering);
}

void drop_bolt(Game& game, Actor& copter) {
  fire(game, {kind_kaminari, 0, 8}, at(copter, rnd(game, 64) - 32, -40));
  count_shot(copter, 11, kLobbing);
}

void fly(Game& game, Actor& copter, Point goal) {
  const double sideways = uniform(game);
  const double vertical = 2 * uniform(game);
  swing_about(copter, goal, {sideways, vertical, 8, 8});
  copter.t_r = 0.04 * copter.t_xx;
}

}  // namespace

void run_boss_taketonbo(Game& game, Actor& copter) {
  const double rabbit_x = game.rabbit.jx;
  Point goal{yoko - rabbit_x, 120};
  if (copter.t_ai == kLobbing && every(copter, 10)) lob(game, copter);
  if (copter.t_ai == kAiming && every(copter, 20)) fire_aimed(game, copter);
  if (copter.t_ai == kSpinningCrosses) {
    goal = {static_cast<double>(rnd(game, yoko)), 80};
    if (every(copter, 4)) fire_cross(game, copter);
  }
  if (copter.t_ai == kThundering) {
    goal = {rabbit_x, 80};
    if (every(copter, 2)) drop_bolt(game, copter);
  }
  fly(game, copter, goal);
  animate(copter, 1, 4);
  draw_boss(game, copter, copter.t_r);
}

}  // namespace vostrel
