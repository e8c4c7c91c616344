// The king oyster mushroom crashes down, backflips, and walks off the field. Its touch hurts.
#include "battle/rabbit.h"
#include "enemies/behaviours.h"
#include "enemies/vocabulary.h"

namespace vostrel {
namespace {

enum State { kNew, kDropping, kFlipping, kWalking };
constexpr Cell kAirborne{buf_teki, 576, 96, chip, chip};
constexpr int kStuckY = jimen - 16;
constexpr int kStandingY = jimen - hchip;

// The order matters: launch needs the spawn angle in t_r and sets the velocity that face_motion
// reads. Only then can t_r be cleared for its new use.
void set_off(Game& game, Actor& eringi) {
  play(game, se_kemuri);
  launch(eringi);
  face_motion(eringi);
  eringi.t_r = 0;  // from here on, the angle of its picture
  eringi.t_ai = kDropping;
}

// Back means against the facing, which stays as it was, so after landing it walks on toward the
// same side. With 16 up and a pull of 1 per frame, it rises 15 + 14 + ... + 1 = 120 pixels.
void leap_back(Actor& eringi, double back, double up) {
  enter(eringi, kFlipping);
  eringi.t_xx = -back * eringi.t_muki;
  eringi.t_yy = -up;
  eringi.t_y = kStandingY;
}

void crash(Game& game, const Actor& eringi) {
  play(game, se_bo);
  explode(game, at(eringi));
  for (const int delay : {3, 6}) {
    explode(game, at(eringi), delay, kUp + eringi.t_muki * uniform(game) * 1.57, 8);
  }
}

void drop(Game& game, Actor& eringi) {
  double& frames_stuck = eringi.t_A;
  drift(eringi);
  if (eringi.t_y < kStuckY) return;
  // The fall speed is not cleared, so each stuck frame moves it down again and this line puts it
  // back. That also keeps the test above passing while the wait runs.
  eringi.t_y = kStuckY;
  eringi.t_xx = 0;
  // The count is still 0 only on the first stuck frame, so it crashes once.
  if (frames_stuck == 0) crash(game, eringi);
  if (tick(frames_stuck, 20)) leap_back(eringi, 3, 16);
}

void backflip(Game& game, Actor& eringi) {
  const double x = eringi.t_x + rnd(game, chip) - hchip;
  const double y = eringi.t_y + rnd(game, chip) - hchip;
  callefe(game, kind_kirari, x, y);
  eringi.t_r += -0.6 * eringi.t_muki;
  eringi.t_xx *= 0.999;
  eringi.t_yy += 1;
  drift(eringi);
  if (eringi.t_y > kStandingY) {
    eringi.t_y = kStandingY;
    enter(eringi, kWalking);
  }
}

void tackle(Game& game, Actor& eringi) {
  play(game, se_bo);
  contact_hit(game, body_damage(game, 10));
  leap_back(eringi, 6, 8);
}

void walk(Game& game, Actor& eringi) {
  eringi.t_x += eringi.t_muki;
  if (eringi.t_x < -2 * chip || eringi.t_x > yoko + 2 * chip) {
    tekicleaner(eringi);
    return;
  }
  animate(eringi, 2, 4);
  draw_on(game.screen, eringi, picture(eringi), eringi.t_muki);
}

}  // namespace

void run_eringi(Game& game, Actor& eringi) {
  if (eringi.t_ai == kNew) set_off(game, eringi);
  if (eringi.t_ai == kDropping) drop(game, eringi);
  if (eringi.t_ai == kFlipping) backflip(game, eringi);
  // Contact counts in every state, even in mid-flip, and sends it into a new leap. The test for
  // vulnerability keeps an overlap from hurting the rabbit on each frame.
  if (distance(eringi, rabbit_centre(game)) < 24 && is_vulnerable(game)) tackle(game, eringi);
  // Drawing comes after the tackle, so a walker that has just leapt back is shown airborne at
  // once. walk does its own drawing because it may free the record first.
  if (eringi.t_ai == kWalking) {
    walk(game, eringi);
  } else {
    draw_turned(game.screen, kAirborne, eringi.t_x, eringi.t_y, eringi.t_r, eringi.t_muki);
  }
}

}  // namespace vostrel
