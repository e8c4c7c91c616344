// The muscleman drops in, stomps toward the rabbit in four hops, then leaps out of sight, lets
// three bombs fall, and comes down somewhere else.
#include <algorithm>

#include "battle/rabbit.h"
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kDroppingIn, kChoosingSide, kHopping, kLeaping };
constexpr int kStandingY = jimen - chip;

bool stands(const Actor& macho) { return macho.t_y >= kStandingY; }

// Must run before the state's own step. A jump that `hop` sets then lasts until the next frame,
// where -16 becomes -15 and lifts him off before `stands` is tested again.
void obey_gravity(Actor& macho) {
  macho.t_yy += 1;
  drift(macho);
  rebound(macho.t_x, macho.t_xx, chip, yoko - chip);
  if (stands(macho)) {
    macho.t_y = kStandingY;
    macho.t_yy = std::min(macho.t_yy, 0.0);
    // Landing ends the sideways motion, so `hop` has to give the stride anew for each jump.
    macho.t_xx = 0;
  } else {
    macho.t_anis += cut(std::abs(macho.t_yy));
  }
}

void stomp(Game& game, const Actor& macho) {
  play(game, se_bo);
  for (int i = 0; i < 8; ++i) {
    const int delay = rnd(game, 6);
    const double angle = -3.14 + 3.14 * uniform(game);
    explode(game, {macho.t_x, jimen}, delay, angle, 4 + 6 * uniform(game));
  }
  // Only the horizontal distance counts.
  if (std::abs(macho.t_x - game.rabbit.jx) < 24 && is_vulnerable(game)) {
    contact_hit(game, body_damage(game, 15));
  }
}

// The two streams mirror each other, waving about a line that leans outward by `splay`.
void fire_from_fists(Game& game, const Actor& macho, double splay, double wave) {
  if (!every(macho, 2)) return;
  for (const int side : {kRight, kLeft}) {
    const double angle = kDown - side * splay + side * wave * sin(0.2 * macho.t_tim);
    fire(game, {kind_tama, 9, 10}, at(macho, 32 * side, 8), angle);
  }
}

void drop_in(Game& game, Actor& macho) {
  double& landed = macho.t_C;
  enter_after(macho, 60, kChoosingSide);
  // He goes on standing for the rest of the 60 frames, and the flag keeps that to a single stomp.
  if (stands(macho) && landed == 0) {
    landed = 1;
    stomp(game, macho);
  }
}

void choose_side(const Game& game, Actor& macho) {
  double& stride = macho.t_A;
  // The side is chosen once for the whole series of hops, even if the rabbit gets behind him on
  // the way.
  stride = game.rabbit.jx < macho.t_x ? -2 : 2;
  macho.t_ai = kHopping;
}

void hop(Game& game, Actor& macho) {
  const double stride = macho.t_A;
  double& stomps = macho.t_B;
  // Near the top of a hop his vertical speed is small, so he fires only there.
  if (std::abs(macho.t_yy) <= 3) fire_from_fists(game, macho, 0.2, 0.5);
  if (!stands(macho)) return;
  // He is already standing when the state begins, so the first stomp comes at once. Four hops
  // follow, and the landing of the fourth turns into the leap.
  stomp(game, macho);
  macho.t_yy = -16 - rnd(game, 4);
  macho.t_xx = stride;
  if (tick(stomps, 4)) {
    play(game, se_hyun);
    macho.t_xx = 0;
    // Replaces the hop set just above. With gravity taking 1 per frame, the climb is 31 + 30 + ...
    // + 1, or 496 pixels, straight up.
    macho.t_yy = -32;
    enter(macho, kLeaping);
  }
}

void leap(Game& game, Actor& macho) {
  double& landed = macho.t_C;
  fire_from_fists(game, macho, 0, -0.5);
  if (macho.t_y >= -chip) return;
  for (const double spread : {-0.5, 0.0, 0.5}) {
    release(game, teki_bakudan, at(macho), kUp + spread, 3);
  }
  enter(macho, kDroppingIn);
  // Arms the stomp for the next landing.
  landed = 0;
  // Moved only while he is above the screen, and kept a chip away from both sides.
  macho.t_x = chip + (yoko - 2 * chip) * uniform(game);
}

// The pictures run with its speed through the air, and stop while it stands.
void flex(Actor& macho) {
  if (macho.t_anis <= 2) return;
  macho.t_anis = 0;
  macho.t_ani = (macho.t_ani + 1) % 4;
}

}  // namespace

void run_boss_macho(Game& game, Actor& macho) {
  obey_gravity(macho);
  if (macho.t_ai == kDroppingIn) drop_in(game, macho);
  if (macho.t_ai == kChoosingSide) choose_side(game, macho);
  if (macho.t_ai == kHopping) hop(game, macho);
  if (macho.t_ai == kLeaping) leap(game, macho);
  flex(macho);
  draw_boss(game, macho);
}

}  // namespace vostrel
