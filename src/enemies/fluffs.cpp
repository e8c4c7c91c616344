// Dandelion fluffs lurch about the field sending homing puffs. The larger two split when killed.
#include "enemies/behaviours.h"
#include "enemies/deaths.h"

namespace vostrel {
namespace {

// Large, middle and small.
constexpr std::array<Cell, 3> kFluffs{
    {{buf_teki, 0, 240, 48, 48}, {buf_teki, 96, 240, 32, 32}, {buf_teki, 160, 240, 16, 16}}};

// The three fluff kinds must stay consecutive and in the order of the table, as their distance
// from the first is the index.
const Cell& first_picture(const Actor& fluff) { return kFluffs[fluff.t_kind - teki_watage1]; }

// The halves fly apart across the line of the killing shot.
void split(Game& game, Actor& fluff, EnemyKind half, double speed) {
  // A quarter turn to either side gives opposite directions: a course of 0, to the right, sends
  // one half up and the other down.
  const double shot_line = course(fluff);
  release(game, half, at(fluff), shot_line - 1.57, speed);
  release(game, half, at(fluff), shot_line + 1.57, speed);
  drop_pellet(game, fluff);
  tekicleaner(fluff);
}

}  // namespace

void run_fluff(Game& game, Actor& fluff) {
  // The lurch is kept apart from the velocity because drag wears the velocity away. Every 30
  // frames it is restored in full; at a speed of 3 the drag of 0.8 makes each lurch about 3 / (1 -
  // 0.8) = 15 pixels long.
  double& lurch_x = fluff.t_A;
  double& lurch_y = fluff.t_B;
  if (fluff.t_tim == 0) {
    lurch_x = cos(fluff.t_r) * fluff.t_speed;
    lurch_y = sin(fluff.t_r) * fluff.t_speed;
  }
  slow(fluff, 0.8);
  if (every(fluff, 30)) {
    fluff.t_xx = lurch_x;
    fluff.t_yy = lurch_y;
    if (fluff.t_tim > 0) fire(game, {kind_bontama, 0, 3}, at(fluff));
  }
  face_motion(fluff);
  fluff.t_x += fluff.t_xx;
  fluff.t_y += fluff.t_yy + 0.5 * sin(0.628 * fluff.t_tim);
  // The stored lurch must turn with the velocity, or the next one would drive the fluff back into
  // the same wall.
  if (rebound(fluff.t_x, fluff.t_xx, hchip, yoko - hchip)) lurch_x = -lurch_x;
  if (rebound(fluff.t_y, fluff.t_yy, hchip, jimen - hchip)) lurch_y = -lurch_y;
  animate(fluff, 3, 2);
  draw_on(game.screen, fluff, first_picture(fluff).frame(fluff.t_ani), fluff.t_muki);
}

void kill_fluff(Game& game, Actor& fluff) {
  switch (fluff.t_kind) {
    case teki_watage1: split(game, fluff, teki_watage2, 3); break;
    case teki_watage2: split(game, fluff, teki_watage3, 2); break;
    default: die_as(game, fluff, first_picture(fluff), fluff.t_muki);
  }
}

}  // namespace vostrel
