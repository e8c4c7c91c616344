#pragma once

#include <bitset>

#include "core/game.h"

// The parts of the projectile pass: one routine a kind, each a frame of one projectile's life.
namespace vostrel {

// One walk over the projectile pool.
struct Pass {
  Game& game;
  std::bitset<kind_jimegeki + 1> sounded;  // the kinds that have had their sound

  // Plays the sound if it is the first of this projectile's kind in the pass.
  void sound(const Actor& projectile, Effect effect);
  // The same, on the projectile's first frame only.
  void launch_sound(const Actor& projectile, Effect effect);
  // The same, but it gives way when many sounds have just started.
  void minor_sound(const Actor& projectile, Effect effect);
};

// Whether a projectile goes on. The pass ages those that do and frees the others.
enum Fate { kLives, kEnds };

// The rabbit's own.
Fate run_arrow(Pass& pass, Actor& arrow);
Fate run_bean(Pass& pass, Actor& bean);
Fate run_fire_pillar(Pass& pass, Actor& pillar);

// The enemies'.
Fate run_straight_shot(Pass& pass, Actor& shot);
Fate run_slowing_shot(Pass& pass, Actor& shot);
Fate run_bouncing_shot(Pass& pass, Actor& shot);
Fate run_gravity_shot(Pass& pass, Actor& shot);
Fate run_ink_blob(Pass& pass, Actor& blob);
Fate run_lightning(Pass& pass, Actor& bolt);
Fate run_homing_puff(Pass& pass, Actor& puff);
Fate run_missile(Pass& pass, Actor& missile);
Fate run_ground_strike(Pass& pass, Actor& strike);

// Those that bring something.
Fate run_fertiliser(Pass& pass, Actor& pellet);
Fate run_heal_shot(Pass& pass, Actor& shot);
Fate run_chest(Pass& pass, Actor& chest);

}  // namespace vostrel
