// The big UFO comes down under a turning spray. From then on it launches small UFOs and bounces
// about, by turns.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kDescending, kLaunching, kBouncing };

void descend(Game& game, Actor& ufo) {
  ufo.t_y += 2;
  enter_after(ufo, 120, kLaunching);
  spray_three_ways(game, ufo, 9);
}

void launch_squadron(Game& game, Actor& ufo) {
  if (ufo.t_tim == 60) {
    play(game, se_kemuri);
    launch_small_ufos(game, ufo);
    fire_at_rabbit(game, {kind_tama, 8, 8}, at(ufo));
  }
  if (enter_after(ufo, 120, kBouncing)) ufo.t_xx = ufo.t_yy = -3;
}

void bounce(Game& game, Actor& ufo) {
  bounce_in_box(ufo);
  if (ufo.t_tim > 30 && every(ufo, 3)) fire_up_on_next_side(game, ufo, 9);
  enter_after(ufo, 120, kLaunching);
}

}  // namespace

void run_boss_ufo(Game& game, Actor& ufo) {
  if (ufo.t_ai == kDescending) descend(game, ufo);
  if (ufo.t_ai == kLaunching) launch_squadron(game, ufo);
  if (ufo.t_ai == kBouncing) bounce(game, ufo);
  animate_with_temper(ufo, 3);
  draw_boss(game, ufo);
}

}  // namespace vostrel
