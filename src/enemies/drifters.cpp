// The kinds that cross the field on a wavy course and leave it at a side.
#include "enemies/behaviours.h"
#include "enemies/vocabulary.h"

namespace vostrel {
namespace {

constexpr int kChargingPicture = 3;

bool shot_due(Actor& drifter) {
  double& shot_clock = drifter.t_A;
  return tick(shot_clock, 30);
}

void ride_wave(Actor& drifter, double frequency) {
  if (drifter.t_tim == 0) launch(drifter);
  face_motion(drifter);
  drifter.t_x += drifter.t_xx;
  drifter.t_y += drifter.t_yy + sin(3.14 * frequency * drifter.t_tim);
}

void draw_or_leave(Game& game, Actor& drifter) {
  draw_on(game.screen, drifter, picture(drifter), drifter.t_muki);
  if (drifter.t_x < -chip || drifter.t_x > yoko + chip) tekicleaner(drifter);
}

void swim_on(Game& game, Actor& drifter) {
  ride_wave(drifter, 0.1);
  animate(drifter, 3, 4);
  draw_or_leave(game, drifter);
}

void discharge(Game& game, Actor& cloud) {
  fire(game, {kind_kaminari, 0, 15}, at(cloud));
  for (const double angle : kDiagonals) smoke(game, at(cloud), angle, 8);
  tekicleaner(cloud);
}

}  // namespace

void run_anglerfish(Game& game, Actor& fish) {
  if (shot_due(fish) && rnd(game, 6) == 0) {
    flash(game, at(fish));
    fire(game, {kind_tama, 3, 5}, at(fish), kDown);
  }
  swim_on(game, fish);
}

// Never skips a shot, and halfway between every third pair of them aims one.
void run_yellow_anglerfish(Game& game, Actor& fish) {
  const double& shot_clock = fish.t_A;
  double& rounds = fish.t_B;
  if (shot_due(fish)) {
    flash(game, at(fish));
    fire(game, {kind_tama, 3, 10}, at(fish), kDown);
  }
  if (shot_clock == 15 && tick(rounds, 2)) {
    flash(game, at(fish));
    fire_at_rabbit(game, {kind_osotama, 3, 10}, at(fish));
  }
  swim_on(game, fish);
}

void run_grapes(Game& game, Actor& grapes) {
  if (shot_due(grapes) && rnd(game, 4) == 0) {
    flash(game, at(grapes));
    for (const double spread : {0.0, -0.6, 0.6}) {
      fire(game, {kind_juryokutama, 4, 5}, at(grapes), kDown + spread);
    }
  }
  swim_on(game, grapes);
}

// Its course bends into a wide circle, which bounces off the top and the ground.
void run_ufo(Game& game, Actor& ufo) {
  if (shot_due(ufo) && rnd(game, 3) == 0 && ufo.t_y < jimen - 56) {
    flash(game, at(ufo));
    fire_at_rabbit(game, {kind_tama, 3, 9}, at(ufo));
  }
  ride_wave(ufo, 0.2);
  rebound(ufo.t_y, ufo.t_yy, hchip, jimen - hchip);
  set_velocity(ufo, course(ufo) + 0.01, 2);
  animate(ufo, 3, 4);
  draw_or_leave(game, ufo);
}

// Drifts, brakes to charge, and spends itself on one bolt.
void run_thunder_cloud(Game& game, Actor& cloud) {
  if (cloud.t_tim > 90) {
    discharge(game, cloud);
    return;
  }
  ride_wave(cloud, 0.1);
  rebound(cloud.t_y, cloud.t_yy, 64, jimen - 100);
  animate(cloud, 3, 3);
  if (cloud.t_tim > 60) {
    cloud.t_ani = kChargingPicture;
    slow(cloud, 0.5);
  }
  draw_or_leave(game, cloud);
}

}  // namespace vostrel
