// The shield stays between its ward and the rabbit, and does not outlive the ward. It knows the
// ward only by its place in the pool, so it goes on guarding whatever has taken that place.
#include "enemies/behaviours.h"
#include "enemies/deaths.h"

namespace vostrel {
namespace {

enum State { kNew, kOnDuty };
constexpr int kNoWard = -1;
constexpr Cell kFront{buf_teki, 96, 336, chip, chip};  // the side views lie on either hand

void look_for_ward(Game& game, Actor& shield) {
  shield.t_tage = nearest_enemy(game, shield, teki_shield);
  if (shield.t_tage != kNoWard) return;
  if (shield.t_x < 96) shield.t_x += rnd(game, 2);
  if (shield.t_x > yoko - 96) shield.t_x -= rnd(game, 2);
}

void guard(const Game& game, Actor& shield, const Actor& ward) {
  const Point post = along(at(ward), aim(game, at(ward)), kEnemyKinds[ward.t_kind].sizelist);
  ease_toward(shield, post, 0.5);
  const double to_rabbit = aim(game, at(shield));
  shield.t_muki = 0;
  if (to_rabbit <= 3.14 * 0.4) shield.t_muki = kRight;
  if (to_rabbit >= 3.14 * 0.6) shield.t_muki = kLeft;
}

void self_destruct(Game& game, Actor& shield) {
  shield.t_xx = rnd(game, 16) - 8;
  shield.t_yy = -16;
  kill_shield(game, shield);
}

}  // namespace

void run_shield(Game& game, Actor& shield) {
  double& bob = shield.t_r;
  if (shield.t_ai == kNew) {
    shield.t_tage = kNoWard;
    shield.t_ai = kOnDuty;
  }
  if (shield.t_tage == kNoWard) {
    look_for_ward(game, shield);
  } else if (const Actor& ward = game.teki[shield.t_tage]; ward.in_use()) {
    guard(game, shield, ward);
  } else {
    self_destruct(game, shield);
    return;
  }
  bob += 0.1;
  draw(game.screen, kFront.frame(shield.t_muki), shield.t_x - hchip,
       shield.t_y - hchip + 2 * sin(bob));
}

void kill_shield(Game& game, Actor& shield) {
  explode(game, at(shield));
  die_as(game, shield, kFront, kRight);
}

}  // namespace vostrel
