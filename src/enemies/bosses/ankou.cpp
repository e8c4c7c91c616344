// The big anglerfish rocks up and down, spitting one fan of shots, then swoops round an ellipse.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

// kEntering has no case of its own; the default branch of run_boss_ankou handles it.
enum State { kEntering, kRocking, kSwooping };

void spit_fan(Game& game, const Actor& fish) {
  const Point mouth = at(fish, 10, 0);
  flash(game, mouth);
  for (const double angle : {1.27, 1.57, 1.87}) fire(game, {kind_tama, 4, 7}, mouth, angle);
}

void rock(Game& game, Actor& fish) {
  double& rate = fish.t_A;
  // The turning speed climbs to about 1.57 radians a frame over 60 frames and falls back over the
  // next 60. The height follows the sine of the angle, by at most 5 a frame.
  rate += fish.t_tim < 60 ? 1.57 / 60 : -1.57 / 60;
  fish.t_r += rate;
  fish.t_y += sin(fish.t_r) * 5;
  if (fish.t_tim == 60) spit_fan(game, fish);
  if (fish.t_tim >= 120) {
    enter(fish, kSwooping);
    rate = 0;
    play(game, se_kemuri);
  }
}

void swoop(Actor& fish) {
  double& angle = fish.t_B;
  // At 0.2 a frame, 45 frames make 9 radians, nearly one and a half laps. The fish chases this
  // point instead of sitting on it.
  angle += 0.2;
  ease_toward(fish, {kTopMiddle.x + cos(angle) * 105.6, kTopMiddle.y + sin(angle) * 40}, 0.3);
  enter_after(fish, 45, kRocking);
}

}  // namespace

void run_boss_ankou(Game& game, Actor& fish) {
  switch (fish.t_ai) {
    case kRocking: rock(game, fish); break;
    case kSwooping: swoop(fish); break;
    default:
      if (step_toward(fish, kTopMiddle, 4) < 4) enter(fish, kRocking);
  }
  animate(fish, 3, 4);
  draw_boss(game, fish);
}

}  // namespace vostrel
