/*
 * Walks the projectile pool once a frame and hands each record in use to the routine for its kind,
 * which moves, draws and judges it. The Fate that comes back decides whether the record is aged or
 * freed. One Pass is shared by the whole walk, so a crowd of one kind makes its sound once.
 */
#include "battle/projectiles.h"

#include <array>

#include "battle/projectile_pass.h"
#include "core/sound.h"

namespace vostrel {
namespace {

// By ProjectileKind, from 1.
constexpr std::array kRoutines{
    run_arrow,       run_bean,         run_straight_shot, run_fertiliser, run_fire_pillar,
    run_ink_blob,    run_slowing_shot, run_bouncing_shot, run_lightning,  run_gravity_shot,
    run_homing_puff, run_missile,      run_heal_shot,     run_chest,      run_ground_strike};

}  // namespace

void Pass::sound(const Actor& projectile, Effect effect) {
  if (!sounded[projectile.t_kind]) play(game, effect);
  sounded[projectile.t_kind] = true;
}

void Pass::launch_sound(const Actor& projectile, Effect effect) {
  if (projectile.t_tim == 0) sound(projectile, effect);
}

void Pass::minor_sound(const Actor& projectile, Effect effect) {
  if (game.sound.stcount < 2) sound(projectile, effect);
  // Marked even when the sound was held back, so later projectiles of the kind stay silent too.
  sounded[projectile.t_kind] = true;
}

void tamadisp(Game& game) {
  Pass pass{game, {}};
  for (Actor& projectile : game.tama) {
    if (!projectile.in_use()) continue;
    if (kRoutines[projectile.t_kind - 1](pass, projectile) == kEnds) {
      tamacleaner(projectile);
    } else if (projectile.t_kind != kind_takarabako) {  // a chest keeps its bow's kind there
      ++projectile.t_tim;
    }
  }
}

}  // namespace vostrel
