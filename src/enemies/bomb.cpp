// The bomb that bosses throw. It goes off when its fuse has burnt down, or at once when killed.
#include <algorithm>

#include "battle/rabbit.h"
#include "enemies/behaviours.h"
#include "enemies/deaths.h"

namespace vostrel {
namespace {

constexpr Cell kBomb{buf_tama, 192, 160, 32, 32};
constexpr int kRadius = 16;
constexpr int kWarningTime = 120;  // from here on a fourth picture joins the loop
constexpr int kFuseTime = 150;

void bounce_off_hits(Actor& bomb) {
  double& last_hp = bomb.t_A;
  if (bomb.t_hp < last_hp && bomb.t_yy > 0) bomb.t_yy = -bomb.t_yy;
  last_hp = bomb.t_hp;
}

void tumble(Actor& bomb) {
  drift(bomb);
  bomb.t_yy = std::min(bomb.t_yy + 0.5, 16.0);
  if (bomb.t_y > jimen - kRadius) {
    bomb.t_y = jimen - kRadius;
    if (bomb.t_yy > 0) bomb.t_yy *= -0.5;
    bomb.t_xx *= 0.5;
  }
  rebound(bomb.t_x, bomb.t_xx, kRadius, yoko - kRadius);
}

void go_off(Game& game, Actor& bomb) {
  play(game, se_bo);
  if (distance(bomb, rabbit_centre(game)) < 56 && is_vulnerable(game)) {
    contact_hit(game, 10 + game.battle.genstage);
  }
  for (int pair = 0; pair < 4; ++pair) {
    explode(game, at(bomb), pair, qp * pair, 9);
    explode(game, at(bomb), pair, qp * pair + 3.14, 9);
  }
  tekicleaner(bomb);
}

}  // namespace

void run_bomb(Game& game, Actor& bomb) {
  bounce_off_hits(bomb);
  if (bomb.t_tim == 0) launch(bomb);
  tumble(bomb);
  if (bomb.t_tim > kFuseTime) {
    go_off(game, bomb);
    return;
  }
  animate(bomb, 1, bomb.t_tim < kWarningTime ? 3 : 4);
  draw_on(game.screen, bomb, kBomb.frame(bomb.t_ani));
}

void kill_bomb(Game& game, Actor& bomb) {
  drop_pellet(game, bomb);
  bomb.t_tim = kFuseTime + 1;
  run_bomb(game, bomb);
}

}  // namespace vostrel
