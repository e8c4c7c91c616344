// The kinds that come to rest, in the air or on the ground, and stay until they are shot.
#include <algorithm>

#include "enemies/behaviours.h"
#include "enemies/vocabulary.h"

namespace vostrel {
namespace {

// It stops about 14 times its launch speed from where it started, and bobs there.
void glide(Actor& glider) {
  double& bob = glider.t_rr;
  glider.t_x += cos(glider.t_r) * glider.t_speed;
  glider.t_y += sin(glider.t_r) * glider.t_speed + sin(bob);
  glider.t_speed *= 0.93;
  bob += 0.314;
}

// True, and the clock starts over, once it has passed `frames`.
bool beat(Actor& enemy, int frames) { return enter_after(enemy, frames, enemy.t_ai); }

void show(Game& game, Actor& enemy, int period) {
  animate(enemy, period, 4);
  draw_on(game.screen, enemy, picture(enemy));
}

void throw_from_next_hand(Game& game, Actor& cat) {
  double& right_hand = cat.t_A;
  const int side = flip(right_hand) ? kRight : kLeft;
  fire(game, {kind_juryokutama, 10, 10}, at(cat, 18 * side, 8), kUp + 0.3 * side);
}

}  // namespace

void run_heal_unit(Game& game, Actor& unit) {
  if (unit.t_hp < unit.t_hpmax && every(unit, 2)) ++unit.t_hp;
  glide(unit);
  if (beat(unit, 40)) {
    for (int i = 0; i < 2; ++i) fire(game, {kind_heal, 0, 10 + game.battle.genstage}, at(unit));
  }
  show(game, unit, 1);
}

// Of every nine beats, five fire a fan that closes from the outside in.
void run_pentagon(Game& game, Actor& pentagon) {
  constexpr std::array kFan{-0.7, 0.7, -0.35, 0.35, 0.0};
  double& beats = pentagon.t_A;
  glide(pentagon);
  if (beat(pentagon, 15)) {
    tick(beats, 8);
    if (beats >= 3 && beats <= 7) {
      flash(game, at(pentagon));
      fire(game, {kind_tama, 4, 5}, at(pentagon), kDown + kFan[cut(beats) - 3]);
    }
  }
  show(game, pentagon, 1);
}

void run_leaf(Game& game, Actor& leaf) {
  double& sway = leaf.t_r;
  sway += 0.0628;
  leaf.t_x += cos(sway) * leaf.t_speed;
  leaf.t_y = std::min(leaf.t_y + std::abs(0.5 * sin(sway) * leaf.t_speed), jimen - 16.0);
  if (beat(leaf, 65)) {
    flash(game, at(leaf));
    for (const double angle : {1.57, 1.97, 1.17}) fire(game, {kind_tama, 8, 8}, at(leaf), angle);
  }
  show(game, leaf, 4);
}

// Three beats of juggling, three of swaying, and a hop.
void run_cat_alien(Game& game, Actor& cat) {
  double& beats = cat.t_C;
  double& sway = cat.t_r;
  cat.t_yy += 0.5;
  cat.t_y += cat.t_yy;
  if (cat.t_y >= jimen - hchip) {
    cat.t_y = jimen - hchip;
    cat.t_yy = 0;
  }
  if (beats > 3) {
    sway += 0.314;
    cat.t_x += cos(sway);
  }
  if (beat(cat, 15)) {
    if (tick(beats, 6)) {
      cat.t_yy = -5;
    } else if (beats <= 3) {
      throw_from_next_hand(game, cat);
    }
  }
  if (beats <= 3) ++cat.t_anis;
  show(game, cat, 4);
}

}  // namespace vostrel
