// What the enemies throw at the rabbit.
#include <algorithm>

#include "battle/motion.h"
#include "battle/projectile_pass.h"
#include "battle/projectiles.h"
#include "battle/rabbit.h"
#include "battle/spawn.h"
#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Cell kStraightShot{buf_tama, 0, 32, 32, 32};
constexpr Cell kSlowingShot{buf_tama, 0, 480, 32, 32};
constexpr Cell kBouncingShot{buf_tama, 0, 64, 32, 32};
constexpr Cell kGravityShot{buf_tama, 192, 304, 16, 16};
constexpr Cell kInkBlob{buf_tama, 192, 128, 32, 32};
constexpr Cell kWarningCloud{buf_tama, 384, 448, 32, 32};
constexpr Cell kBolt{buf_tama, 192, 448, 32, 32};
constexpr Cell kGroundSpark{buf_tama, 160, 96, 32, 32};
constexpr Cell kPuff{buf_tama, 192, 320, 16, 16};
constexpr Cell kMissile{buf_tama, 224, 416, 32, 32};

// Does not ask whether the rabbit is blinking, so callers check is_vulnerable first.
void hit_rabbit(Game& game, const Actor& shot, double x, double y) {
  const int damage = cut(shot.t_damage);
  hurt_rabbit(game, damage);
  callnum(game, damage, x, y);
}

Fate burst(Game& game, const Actor& shot, EffectKind effect = kind_laserkemuri) {
  callefe(game, effect, shot.t_x, shot.t_y);
  return kEnds;
}

// The small shots hit only the rabbit's body, below its ears and face.
Fate hit_body(Game& game, const Actor& shot, EffectKind impact = kind_laserkemuri) {
  const int jx = game.rabbit.jx;
  const bool touches =
      shot.t_x >= jx - 10 && shot.t_x <= jx + 10 && shot.t_y >= jy && shot.t_y <= jy + 16;
  // A shot that touches a blinking rabbit lives on and flies through it.
  if (!touches || !is_vulnerable(game)) return kLives;
  burst(game, shot, impact);
  hit_rabbit(game, shot, shot.t_x, shot.t_y);
  return kEnds;
}

// The shared second half of a shot's frame; the caller has already moved it. Past the sides or the
// top it ends without a trace, while on the ground it bursts. There is no test for the bottom edge
// because the ground catches the shot first.
Fate fly_straight(Game& game, Actor& shot, const Cell& directions) {
  if (shot.t_x < -32 || shot.t_x > yoko + 32 || shot.t_y < -32) return kEnds;
  if (shot.t_y >= jimen) {
    shot.t_y = jimen;
    return burst(game, shot);
  }
  draw_on(game.screen, shot, directions.frame(rad16(shot.t_r)));
  return hit_body(game, shot);
}

// Stacks 32-pixel pieces from the cloud down and trims the last to end at the ground: a drop of 80
// pixels takes pieces of 32, 32 and 16.
void draw_bolt(Screen& screen, const Actor& bolt) {
  const Cell piece = kBolt.frame(bolt.t_ani);
  for (int k = 0; k < 32; ++k) {
    const double top = bolt.t_y + piece.h * k;
    draw(screen, piece.with_height(std::min(cut(jimen - top), piece.h)), bolt.t_x - 16, top);
    if (top + piece.h > jimen) break;
  }
  draw(screen, kGroundSpark.frame(bolt.t_ani), bolt.t_x - 16, jimen - kGroundSpark.h);
}

// Three explosions, four frames apart. The first sits exactly on the missile and the others stray
// by up to 3 pixels. The delay is passed on as a negative age.
void blast(Game& game, const Actor& missile) {
  for (const int delay : {0, 4, 8}) {
    const double x = delay == 0 ? missile.t_x : missile.t_x + rnd(game, 6) - 3;
    const double y = delay == 0 ? missile.t_y : missile.t_y + rnd(game, 6) - 3;
    scatter_explosion(game, x, y, 6, -delay);
  }
}

// An arrow or a bean nearby, even one stuck in the ground, sets a missile off and is slowed by it.
bool shot_down(Game& game, const Actor& missile) {
  for (Actor& other : game.tama) {
    const bool live = other.t_kind == kind_mame || (other.t_kind == kind_ya && !is_spent(other));
    if (!live || distance(missile, other.t_x, other.t_y) >= 24) continue;
    slow(other, 0.96);
    return true;
  }
  return false;
}

}  // namespace

Fate run_straight_shot(Pass& pass, Actor& shot) {
  pass.launch_sound(shot, se_tekihassya);
  advance(shot, shot.t_r, shot.t_speed);
  return fly_straight(pass.game, shot, kStraightShot);
}

// It brakes to a halt, backs off a hair, and then picks its speed up again.
Fate run_slowing_shot(Pass& pass, Actor& shot) {
  enum { kNew, kSlowing, kSpeedingUp };
  double& factor = shot.t_A;
  pass.launch_sound(shot, se_tekihassya2);
  shot.t_x += cos(shot.t_r) * shot.t_speed * factor;
  shot.t_y += sin(shot.t_r) * shot.t_speed * factor;
  if (shot.t_ai == kNew) {
    shot.t_ai = kSlowing;
    factor = 1;
  }
  if (shot.t_ai == kSlowing) {
    factor -= 0.1;
    if (factor <= 0) shot.t_ai = kSpeedingUp;
  }
  if (shot.t_ai == kSpeedingUp && factor < 1) factor += 0.025;
  return fly_straight(pass.game, shot, kSlowingShot);
}

// The fourth bounce ends it, and a corner counts as two. After launch the velocity drives the
// shot; t_r is refreshed from it to pick the picture.
Fate run_bouncing_shot(Pass& pass, Actor& shot) {
  double& bounces = shot.t_A;
  pass.launch_sound(shot, se_tekihassya);
  if (shot.t_tim == 0) launch(shot);
  drift(shot);
  if (rebound(shot.t_x, shot.t_xx, 0, yoko)) ++bounces;
  if (rebound(shot.t_y, shot.t_yy, 0, jimen)) ++bounces;
  if (shot.t_tim > 300 || bounces > 3) return burst(pass.game, shot);
  draw_on(pass.game.screen, shot, kBouncingShot.frame(rad16(shot.t_r)));
  shot.t_r = course(shot);
  return hit_body(pass.game, shot);
}

Fate run_gravity_shot(Pass& pass, Actor& shot) {
  pass.launch_sound(shot, se_tekihassya2);
  if (shot.t_tim == 0) launch(shot);
  // Caps the speed without changing the direction: a velocity of (9, 12) has length 15 and becomes
  // (7.2, 9.6).
  if (length(shot.t_xx, shot.t_yy) > 12) set_velocity(shot, course(shot), 12);
  drift(shot);
  shot.t_yy += 0.5;
  rebound(shot.t_x, shot.t_xx, 8, yoko - 8);
  if (shot.t_y >= jimen - 8) {
    shot.t_y = jimen - 8;
    // Taking the absolute value sends the shot upward whatever its sign was; merely flipping it
    // could drive a rising shot back into the ground.
    shot.t_yy = -std::abs(shot.t_yy);
  }
  if (hit_body(pass.game, shot) == kEnds) return kEnds;
  if (shot.t_tim >= 100) return burst(pass.game, shot);
  animate(shot, 2, 4);
  draw_on(pass.game.screen, shot, kGravityShot.frame(shot.t_ani));
  return kLives;
}

// The factor scales the movement and not the stored velocity, so the blob oozes out at a tenth of
// its speed and reaches the full value after 36 frames. Meanwhile gravity builds up to a limit of
// 8 and the sideways speed fades.
Fate run_ink_blob(Pass& pass, Actor& blob) {
  double& factor = blob.t_A;
  pass.launch_sound(blob, se_nyu);
  if (blob.t_tim == 0) {
    launch(blob);
    factor = 0.1;
  }
  blob.t_x += blob.t_xx * factor;
  blob.t_y += blob.t_yy * factor;
  blob.t_yy = std::min(blob.t_yy + 0.5, 8.0);
  if (factor < 1) factor += 0.025;
  rebound(blob.t_x, blob.t_xx, 16, yoko - 16);
  if (blob.t_y > jimen - 8) {
    blob.t_y = jimen - 8;
    return burst(pass.game, blob, kind_sumikemuri);
  }
  blob.t_xx *= 0.95;
  if (hit_body(pass.game, blob, kind_sumikemuri) == kEnds) return kEnds;
  draw_on(pass.game.screen, blob, kInkBlob.frame(blob.t_ani));
  animate(blob, 4, 3);
  return kLives;
}

// A crackling cloud gives twenty frames' warning of the bolt.
Fate run_lightning(Pass& pass, Actor& bolt) {
  Game& game = pass.game;
  pass.launch_sound(bolt, se_kaminari);
  if (bolt.t_tim < 20) {
    animate(bolt, 1, 4);
    draw_on(game.screen, bolt, kWarningCloud.frame(bolt.t_ani));
    return kLives;
  }
  if (bolt.t_tim == 20) {
    callefe(game, kind_laserkemuri, bolt.t_x, bolt.t_y);
    pass.sound(bolt, se_kaminariotosi);
    // The cloud's loop leaves t_ani anywhere from 0 to 3, and play_once would count on from there
    // and cut the bolt short.
    bolt.t_ani = 0;
  }
  if (!play_once(bolt, 2, 6)) return kEnds;
  const int jx = game.rabbit.jx;
  // Height is not tested, since the bolt fills the column down to the ground. The hit starts the
  // blinking, which keeps the following frames from hitting again.
  if (is_vulnerable(game) && bolt.t_x > jx - 16 && bolt.t_x < jx + 16) {
    callefe(game, kind_baku, jx, jy);
    hit_rabbit(game, bolt, jx, jy);
  }
  draw_bolt(game.screen, bolt);
  return kLives;
}

// It never gives up and cannot be blinked through, but it only ever stings.
Fate run_homing_puff(Pass& pass, Actor& puff) {
  constexpr int kSting = 3;
  Game& game = pass.game;
  pass.launch_sound(puff, se_tekihassya);
  const double aim = bearing(puff, game.rabbit.jx, jy);
  // Starts off facing away from the rabbit, so the puff swings round in an arc.
  if (puff.t_tim == 0) puff.t_r = aim + 3.14;
  if (distance(puff, game.rabbit.jx, jy) < 12) {
    // Called without asking is_vulnerable, and it sets the blinking to 7 frames whatever was left
    // of it. The sting is fixed; t_damage plays no part.
    hurt_rabbit(game, kSting, 7);
    callefe(game, kind_kemuri, puff.t_x, puff.t_y);
    callnum(game, kSting, puff.t_x, puff.t_y);
    return kEnds;
  }
  // The turn varies from 0.05 to 0.069 over a cycle of 20 frames, which makes the path waver.
  turn_toward(puff, aim, 0.05 + 0.001 * (puff.t_tim % 20));
  advance(puff, puff.t_r, puff.t_speed);
  if (puff.t_speed < 4) puff.t_speed += 0.1;
  animate(puff, 4, 4);
  draw_on(game.screen, puff, kPuff.frame(puff.t_ani));
  return kLives;
}

Fate run_missile(Pass& pass, Actor& missile) {
  constexpr double kCruise = 2.5;
  Game& game = pass.game;
  pass.launch_sound(missile, se_missle);
  if (distance(missile, game.rabbit.jx, jy) < 16 && is_vulnerable(game)) {
    blast(game, missile);
    hit_rabbit(game, missile, missile.t_x, missile.t_y);
    return kEnds;
  }
  if (missile.t_tim % 4 == 0) {
    callefe(game, kind_kemuri, missile.t_x - 16 * cos(missile.t_r),
            missile.t_y - 16 * sin(missile.t_r));
  }
  // Steers during its first 120 frames and not while above cruising speed. One launched at 5 flies
  // straight for about 25 frames, losing 0.1 a frame, before it begins to home.
  if (missile.t_tim < 120 && missile.t_speed <= kCruise) {
    turn_toward(missile, bearing(missile, game.rabbit.jx, jy), 0.1);
  }
  advance(missile, missile.t_r, missile.t_speed);
  if (missile.t_speed < kCruise) missile.t_speed += 0.025;
  if (missile.t_speed > kCruise) missile.t_speed -= 0.1;
  // This comes after the move, so the blast appears where the missile has got to. Leaving by the
  // sides, below, makes no blast.
  if (shot_down(game, missile) || missile.t_y > jimen - 16) {
    pass.sound(missile, se_bo);
    blast(game, missile);
    return kEnds;
  }
  if (missile.t_x < -16 || missile.t_x > yoko + 16) return kEnds;
  draw_on(game.screen, missile, kMissile.frame(rad8(missile.t_r)));
  return kLives;
}

Fate run_ground_strike(Pass& pass, Actor& strike) {
  Game& game = pass.game;
  // A negative age is a waiting time: returning kLives lets the pass count it up, so a strike
  // created at -6 waits six frames and then sounds at 0.
  if (strike.t_tim < 0) return kLives;
  pass.launch_sound(strike, se_kaminariotosi);
  if (!play_once(strike, 2, 6)) return kEnds;
  draw_scaled(game.screen, kGroundSpark.frame(strike.t_ani), strike.t_x, strike.t_y - 32, 2);
  const int jx = game.rabbit.jx;
  // Hurts during the first two of its six pictures; the rest is show.
  if (strike.t_ani < 2 && strike.t_x >= jx - 10 && strike.t_x <= jx + 10 && is_vulnerable(game)) {
    callefe(game, kind_hit, strike.t_x, strike.t_y);
    hit_rabbit(game, strike, strike.t_x, strike.t_y);
  }
  return kLives;
}

}  // namespace vostrel
