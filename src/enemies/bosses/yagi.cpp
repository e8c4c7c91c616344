// The winged goat flies from point to point dropping shots; at each it lobs a bomb and a missile.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kNew, kFlying, kHovering };

void fly(Game& game, Actor& goat) {
  // The push of 0.5 and the later drag of 0.97 settle near a speed of 16, since (16 + 0.5) * 0.97
  // is about 16.
  accelerate(goat, bearing(goat, target(goat)), 0.5);
  if (distance(goat, target(goat)) < 16) enter(goat, kHovering);
  if (every(goat, 8)) fire(game, {kind_tama, 5, 8}, at(goat), kDown);
}

void hover(Game& game, Actor& goat) {
  slow(goat, 0.9);
  // Negating the angle mirrors it upward: a rabbit at 0.8, down to the right, gives -0.8, so the
  // bomb is lobbed up on the rabbit's side.
  if (goat.t_tim == 30) release(game, teki_bakudan, at(goat), -aim(game, at(goat)), 8);
  if (goat.t_tim == 60) fire(game, {kind_missle, 6, 6}, at(goat, 0, -48), kUp);
  if (enter_after(goat, 90, kFlying)) set_target(goat, random_point(game, {64, 100}, 192, 100));
}

}  // namespace

void run_boss_yagi(Game& game, Actor& goat) {
  if (goat.t_ai == kNew) {
    set_target(goat, kTopMiddle);
    goat.t_ai = kFlying;
  }
  if (goat.t_ai == kFlying) fly(game, goat);
  if (goat.t_ai == kHovering) hover(game, goat);
  drift(goat);
  slow(goat, 0.97);
  // A standing goat keeps its facing, as face_motion would take zero speed for a move to the
  // right.
  if (goat.t_xx != 0) face_motion(goat);
  animate_with_temper(goat, 4);
  draw_turned(game.screen, picture(goat), goat.t_x, goat.t_y, 0, goat.t_muki);
}

}  // namespace vostrel
