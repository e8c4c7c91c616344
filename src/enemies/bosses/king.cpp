// The mecha space king has four forms. Beaten in flight, it regenerates twice as tough and grows
// two arms; beaten again, it breaks up in a white-out. A form that ends finishes its frame, and the
// next one starts in that same frame.
#include "enemies/bosses/king.h"

#include "enemies/behaviours.h"
#include "enemies/deaths.h"

namespace vostrel {
namespace {

// The form is kept in t_B, apart from t_ai, which is left for the states within a form.
enum Form { kFlying, kRegenerating, kWithArms, kBreakingUp };
constexpr Cell kStunned{buf_boss, 768, 576, 96, 96};

Form form(const Actor& king) { return static_cast<Form>(cut(king.t_B)); }

void become(Actor& king, Form next) {
  king.t_B = next;
  // Each form times itself from 0; without this the next one would start in the middle of its
  // script.
  king.t_tim = 0;
}

void whiten(Game& game, Pixel alpha) {
  // alpha goes into the top byte above white, so 0x33 is 51 of 255, a fifth covered. It must not
  // exceed 0xFF.
  boxf(game.screen, alpha << 24 | 0xFFFFFF, 0, 0, yoko, tate);
}

void thunderclap(Game& game, Pixel alpha) {
  whiten(game, alpha);
  play(game, se_kaminariotosi);
}

void draw_idle_arms(Game& game, const Actor& king, double reach) {
  for (const int side : {kLeft, kRight}) draw_arm(game, kFist, side, at(king, side * reach, 0), 0);
}

void fly(Game& game, Actor& king) {
  if (king.t_hp <= 0) {
    thunderclap(game, 0x33);
    explosion_ring(game, at(king), kGrandBulge);
    become(king, kRegenerating);
    king.t_hpmax *= 2;
  }
  run_flying_king(game, king);
}

void show_healing(Game& game, const Actor& king, int amount) {
  play(game, se_nyu);
  smoke(game, at(king), 0.01 * rnd(game, 628), 24);
  if (amount > 0) {
    const Point spot = random_point(game, at(king, -48, -48), 96, 96);
    callnum(game, amount, spot.x, spot.y, true);
  }
  drop_pellet(game, king);
}

void regenerate(Game& game, Actor& king) {
  const int t = king.t_tim;
  const double missing = static_cast<double>(king.t_hpmax) - king.t_hp;
  if (every(king, 3)) show_healing(game, king, cut(0.25 * missing));
  // Half of what is missing comes back each frame: from 1000 short to 500, 250, 125. Cutting off
  // fractions stalls this at 1 short, so the end of the form sets t_hp to t_hpmax outright.
  king.t_hp += cut(0.5 * missing);
  step_toward(king, kThrone, 3);
  king.t_x += every(king, 2) ? 1 : -1;
  // The arms slide in from outside: 164 away at t 90 and 64 at t 120, the distance break_up uses
  // too.
  if (t > 60) draw_idle_arms(game, king, 64 + 200 * ((120 - t) / 60.0));
  if (t > 120) {
    thunderclap(game, 0x77);
    become(king, kWithArms);
    king.t_ai = 0;  // the new form counts its own states
    king.t_hp = king.t_hpmax;
  }
  draw_on(game.screen, king, kStunned);
}

void fight_with_arms(Game& game, Actor& king) {
  double& sunk = king.t_C;
  draw_armed_king(game, king);
  if (king.t_hp <= 0) {
    explosion_ring(game, at(king), kGrandBulge);
    become(king, kBreakingUp);
    sunk = 0;
  }
  run_armed_king(game, king);
}

void break_up(Game& game, Actor& king) {
  double& sunk = king.t_C;
  const int t = king.t_tim;
  // Written back each frame, so hits in this form do not add up.
  king.t_hp = 1;
  if (t > 60 && every(king, 3)) {
    play(game, se_bo);
    explode(game, at(king), 0, 0.01 * rnd(game, 628), 24);
    drop_pellet(game, king);
  }
  step_toward(king, {kThrone.x, kThrone.y + sunk}, 3);
  // t is 0 in the very frame the arms are beaten, because become clears t_tim and run_boss_king
  // goes straight on to this form.
  if (t == 0 || t == 30 || t == 45) thunderclap(game, 0x77);
  king.t_x += t > 60 && every(king, 2) ? 1 : -1;
  draw_on(game.screen, king, kStunned);
  draw_idle_arms(game, king, 64);
  if (t > 150) {
    // Rises from 2 to about 200 in 100 frames, still within one byte, before the last clap covers
    // everything.
    whiten(game, 2 * (t - 150));
    sunk += 0.25;
  }
  if (t > 250) {
    thunderclap(game, 0xFF);
    explosion_ring(game, at(king), kGrandBulge);
    fall_as(game, king, kStunned);
  }
}

}  // namespace

void run_boss_king(Game& game, Actor& king) {
  if (form(king) == kFlying) fly(game, king);
  if (form(king) == kRegenerating) regenerate(game, king);
  if (form(king) == kWithArms) fight_with_arms(game, king);
  if (form(king) == kBreakingUp) break_up(game, king);
}

}  // namespace vostrel
