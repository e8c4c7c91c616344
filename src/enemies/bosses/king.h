#pragma once

#include "enemies/bosses/moves.h"

// What the forms of the mecha space king share.
namespace vostrel {

// Where it rests from its second form on.
constexpr Point kThrone{160, jimen / 2.0 - 40};
constexpr Cell kFist{buf_boss, 672, 768, 96, 112};

// The left arm is the picture as it is, the right one its mirror image.
inline void draw_arm(Game& game, const Cell& arm, int side, Point centre, double angle) {
  draw_turned(game.screen, arm, centre.x, centre.y, angle, -side);
}

// A frame of each of its two fighting forms.
void run_flying_king(Game& game, Actor& king);
void draw_armed_king(Game& game, Actor& king);
void run_armed_king(Game& game, Actor& king);

}  // namespace vostrel
