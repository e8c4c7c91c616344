#pragma once

#include "core/sheets.h"

namespace vostrel {

constexpr int teki_kazu = 32;   // records in the enemy pool
constexpr int tama_kazu = 256;  // in the projectile pool
constexpr int efe_kazu = 256;   // in the effect pool

enum ProjectileKind {
  kind_ya = 1,       // the rabbit's arrow
  kind_mame,         // a bean fired along with it
  kind_tama,         // straight shot
  kind_hiryo,        // fertiliser on its way to a carrot
  kind_hibasira,     // fire pillar
  kind_sumi,         // ink blob
  kind_osotama,      // slowing shot
  kind_hanetama,     // bouncing shot
  kind_kaminari,     // lightning
  kind_juryokutama,  // gravity shot
  kind_bontama,      // homing puff
  kind_missle,       // homing missile
  kind_heal,         // mends an enemy
  kind_takarabako,   // treasure chest
  kind_jimegeki,     // ground strike
};

enum EffectKind {
  kind_mizu = 16,    // water drop
  kind_kemuri,       // smoke
  kind_hit,          // hit spark
  kind_damagenum,    // damage or heal number
  kind_body,         // a defeated enemy, flying off
  kind_laserkemuri,  // burst where a shot starts or ends
  kind_hiryokemuri,  // puff where fertiliser or a heal arrives
  kind_lvup,         // level-up mark
  kind_kirari,       // sparkle
  kind_baku,         // explosion
  kind_sumikemuri,   // ink splash
  kind_clickhamon,   // tap ripple
};

enum EnemyKind {
  teki_ankou = 1,  // one-eyed anglerfish
  teki_kiankou,    // the yellow one
  teki_pentagon,
  teki_kanikoumori,   // crab-bat
  teki_kanikoumori2,  // thunder crab-bat
  teki_eringi,        // king oyster mushroom
  teki_ufo,
  teki_kumo,      // thunder cloud
  teki_bakudan,   // bomb
  teki_watage1,   // large dandelion fluff
  teki_watage2,   // middle
  teki_watage3,   // small
  teki_sakana,    // fish
  teki_misakana,  // missile fish
  teki_tako,      // octopus
  teki_shield,
  teki_budou,  // grapes
  teki_healunit,
  teki_happa,       // ginkgo leaf
  teki_nekoseijin,  // cat alien
  teki_boss_ankou,
  teki_boss_tako,
  teki_boss_kani,    // mecha crab
  teki_boss_yagi,    // winged goat
  teki_boss_rahura,  // pear
  teki_boss_morino,  // forest spirit
  teki_boss_kinoko,  // mushroom gunslinger
  teki_boss_ufo,
  teki_boss_macho,
  teki_boss_denkimanju,   // electric bun
  teki_boss_taketonbo,    // bamboo-copter man
  teki_boss_sensya,       // tank
  teki_boss_rahuresia,    // rafflesia
  teki_boss_strong,       // death machine
  teki_boss_misslemanju,  // missile bun
  teki_boss_king,
};

// An enemy, a projectile or an effect. A free record is all zeros.
struct Actor {
  int t_kind = 0;  // an EnemyKind, a ProjectileKind or an EffectKind, by pool; 0 when free
  double t_x = 0;  // centre
  double t_y = 0;
  double t_xx = 0;  // velocity; on a killed enemy, that of the projectile that killed it
  double t_yy = 0;
  double t_r = 0;   // heading
  double t_rr = 0;  // a second angle
  double t_speed = 0;
  int t_tim = 0;        // age in frames; below 0, frames still to wait
  int t_ani = 0;        // picture of its animation
  int t_anis = 0;       // frames of that picture
  int t_muki = 0;       // facing: 1 right, -1 left
  double t_damage = 0;  // the harm, fertiliser or healing that it carries, or the number it shows
  int t_hane = 0;       // an arrow's ground bounces left
  int t_hissatu = 0;    // the special move that an arrow carries
  int t_tage = 0;       // index of the enemy targeted, guarded or last hit; -1 for none
  int t_tagetim = 0;    // frames until the enemy last hit may be hit again
  int t_kantu = 0;      // an arrow's pierces left
  int t_hp = 0;
  int t_hpmax = 0;
  int t_ai = 0;    // state of its behaviour
  double t_A = 0;  // four work slots, which each kind uses in its own way
  double t_B = 0;
  double t_C = 0;
  double t_D = 0;
  Cell t_cell{};  // the picture of a flying body

  bool in_use() const { return t_kind != 0; }
  bool operator==(const Actor&) const = default;
};

// Free a record. Nothing may write to it afterwards: the spawners count on finding zeros.
inline void tekicleaner(Actor& enemy) { enemy = {}; }
inline void tamacleaner(Actor& projectile) { projectile = {}; }
inline void efecleaner(Actor& effect) { effect = {}; }

}  // namespace vostrel
