// The bespectacled octopus kicks itself from point to point, squirting ink behind it. Its pictures
// set its rhythm, so it kicks more often once it is enraged.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kNew, kSwimming };
constexpr int kKickPicture = 2;

// The walls let it in, and never out again.
void keep_inside(Actor& octopus) {
  // The latch keeps a boss that starts beyond the walls from being thrown back before it has come
  // in. It is set once the octopus stands clear of all four walls and is not cleared here; from
  // that frame on both axes rebound.
  constexpr int kRightWall = yoko - chip;
  constexpr int kFloor = jimen - chip;
  double& walled_in = octopus.t_C;
  if (octopus.t_x > chip && octopus.t_x < kRightWall && octopus.t_y > chip &&
      octopus.t_y < kFloor) {
    walled_in = 1;
  }
  if (walled_in == 0) return;
  rebound(octopus.t_x, octopus.t_xx, chip, kRightWall);
  rebound(octopus.t_y, octopus.t_yy, chip, kFloor);
}

void squirt(Game& game, const Actor& octopus, double force) {
  const double behind = octopus.t_r + 3.14;
  // The ink leaves with the force of the kick, so a harder kick also throws a faster squirt.
  fire(game, {kind_sumi, force, 8}, at(octopus), behind);
  if (!is_enraged(octopus)) return;
  for (const double spread : {-0.6, 0.6, -0.12, 0.12}) {
    fire(game, {kind_sumi, force, 4}, at(octopus), behind + spread);
  }
  // Only the horizontal difference is negated. With the rabbit 100 to the right and jy 50 below,
  // the shot heads 100 left and 50 down, a mirror image of the aimed one.
  const double away_from_rabbit = atan(jy - octopus.t_y, -(game.rabbit.jx - octopus.t_x));
  fire(game, {kind_juryokutama, 3, 8}, at(octopus), away_from_rabbit);
}

void kick(Game& game, Actor& octopus) {
  double& ink = octopus.t_D;
  play(game, se_nyu);
  const double force = 4 + 16 * uniform(game);
  accelerate(octopus, octopus.t_r, force);
  // Below 60% of full hit points this extra count brings the ink to its limit a kick sooner.
  if (octopus.t_hp < 0.6 * octopus.t_hpmax) ++ink;
  if (tick(ink, 1)) squirt(game, octopus, force);
}

}  // namespace

void run_boss_tako(Game& game, Actor& octopus) {
  if (octopus.t_ai == kNew) {
    set_target(octopus, kTopMiddle);
    octopus.t_ai = kSwimming;
  }
  keep_inside(octopus);
  const double to_target = bearing(octopus, target(octopus));
  const bool arrived = distance(octopus, target(octopus)) < 32;
  // The picture stays up for several frames, so the test for its first one keeps this to a single
  // kick per showing.
  if (octopus.t_ani == kKickPicture && octopus.t_anis == 0) kick(game, octopus);
  drift(octopus);
  slow(octopus, 0.9);
  // It turns only in the pictures before the kick, so the kick goes where it has already pointed
  // itself.
  if (octopus.t_ani < kKickPicture) steer(octopus, to_target, 0.05 + 0.05 * uniform(game));
  if (arrived) set_target(octopus, random_point(game, {64, 64}, 192, 106));
  animate_with_temper(octopus, 7);
  draw_boss(game, octopus, octopus.t_r + 1.57);
}

}  // namespace vostrel
