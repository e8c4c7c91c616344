#pragma once

#include "enemies/vocabulary.h"

// What several bosses have in common.
namespace vostrel {

constexpr Point kTopMiddle{160, 100};

inline bool is_enraged(const Actor& boss) { return boss.t_hp < 0.4 * boss.t_hpmax; }
inline bool is_half_dead(const Actor& boss) { return boss.t_hp <= 0.5 * boss.t_hpmax; }

// Loops its four pictures, about twice as fast once it is enraged.
void animate_with_temper(Actor& boss, int period);
// Draws its present picture, upright or turned.
void draw_boss(Game& game, const Actor& boss);
void draw_boss(Game& game, const Actor& boss, double angle);

// A whole-numbered point of the box that has this corner and size.
Point random_point(Game& game, Point corner, int width, int height);

// A way of hovering: it only ever pushes toward its goal, so it swings about it and never settles.
struct Thrust {
  double sideways;
  double vertical;
  double top_speed;
  double speed_after_top;  // what passing the top speed drops it to
};
void swing_about(Actor& boss, Point goal, const Thrust& thrust);

// A step along a spiral about the top middle, dropping slow shots. Every other frame it stands at
// the opposite point, so that the eye sees two of it. Returns the spiral's new radius.
double flicker_on_spiral(Game& game, Actor& boss, double growth);

// The big UFO's moves, which the king has too.
void spray_three_ways(Game& game, const Actor& boss, int damage);
void launch_small_ufos(Game& game, const Actor& boss);
void bounce_in_box(Actor& boss);
void fire_up_on_next_side(Game& game, Actor& boss, int damage);

}  // namespace vostrel
