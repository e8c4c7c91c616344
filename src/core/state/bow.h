#pragma once

#include <array>

namespace vostrel {

// The numbers that make a bow.
enum BowSlot {
  yumi_kind,        // a BowKind; 0 marks an empty place in the bag
  yumi_lv,          // level
  yumi_dmg_min,     // base damage
  yumi_dmg_max,     // width of the damage roll
  yumi_speed,       // arrow speed bonus
  yumi_kakusan,     // spread: arrows in a fan
  yumi_shuchu,      // focus: arrows in a volley
  yumi_honsu,       // extra arrows in hand
  yumi_haneru,      // ground bounces
  yumi_hiryobonus,  // fertiliser bonus, in percent
  yumi_dropbonus,   // treasure bonus, in percent
  yumi_kantu,       // pierces
  yumi_dmgup,       // damage bonus; only ever listed
  yumi_mame,        // beans fired with each arrow
  yumi_histame,     // special-gauge bonus, in percent
  yumi_homing,      // only ever listed
  yumi_doku,        // poison; only ever listed
  yumi_last
};

enum BowKind {
  yumikind_maniawase = 1,  // makeshift
  yumikind_simittareta,    // stingy
  yumikind_simasima,       // striped
  yumikind_gonbuto,        // extra thick
  yumikind_kaeru,          // frog
  yumikind_sango,          // coral
  yumikind_uneune,         // wiggly
  yumikind_,               // earnest
  yumikind_hone,           // bone
  yumikind_torajima,       // tiger-striped
  yumikind_kani,           // crab
  yumikind_mame,           // bean
  yumikind_deathmachine,
  yumikind_jisyaku,    // magnet
  yumikind_dokugaeru,  // poison frog
  yumikind_hissatu,    // needle
  yumikind_dekajima,   // broad-striped
};

constexpr int kBowKindCount = yumikind_dekajima;
constexpr int yumikazu = 8;  // places in the bag

// Indexed by BowSlot: the lists and the combine rule walk a bow slot by slot.
using Bow = std::array<int, yumi_last>;
using Bag = std::array<Bow, yumikazu>;

// The special moves.
enum SpecialMove {
  hissatu_none,
  hissatu_hibasira,  // a fire pillar where the arrow lands
  hissatu_mukuri,    // fallen arrows rise and fly to the hit
  hissatu_laser,     // bounces about, piercing
  hissatu_oikake,    // chases enemies
  kSpecialMoveCount
};

}  // namespace vostrel
