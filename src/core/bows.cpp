/*
 * Looks up stage drops, builds new bows from the kind table, merges two bows into one and locates
 * their pictures. A bow is a row of numbers indexed by slot, so merging is one loop over kBowSlots
 * with corrections after it. callyumi wipes the place it is given, so first_empty_place has to
 * choose it if no bow is to be lost.
 */
#include "core/bows.h"

#include <algorithm>

namespace vostrel {
namespace {

// At 0 percent, the drop depends wholly on the equipped bow's yumi_dropbonus.
constexpr Drop kDrops[] = {
    {2, yumikind_simasima, 15},  {5, yumikind_simasima, 15},     {6, yumikind_kani, 0},
    {13, yumikind_hone, 15},     {14, yumikind_simasima, 15},    {15, yumikind_dekajima, 5},
    {19, yumikind_mame, 3},      {20, yumikind_dekajima, 5},     {25, yumikind_dekajima, 5},
    {28, yumikind_hone, 15},     {29, yumikind_hissatu, 3},      {34, yumikind_simasima, 15},
    {36, yumikind_mame, 3},      {42, yumikind_deathmachine, 3}, {44, yumikind_torajima, 12},
    {46, yumikind_torajima, 20},
};

constexpr int kIconColumn = 7;

// Under statype_hikakutasi 3 and 2 give 4, but 3 and 0 stay 3.
int combined(CombineRule rule, int a, int b) {
  switch (rule) {
    case statype_none: return a;
    case statype_mama: return a + b;
    case statype_hikaku: return std::max(a, b);
    case statype_hikakutasi: return std::max(a, b) + (std::min(a, b) > 0 ? 1 : 0);
  }
  return a;
}

}  // namespace

std::optional<Drop> droplist(int stage) {
  for (const Drop& drop : kDrops) {
    if (drop.stage == stage) return drop;
  }
  return std::nullopt;
}

std::optional<int> first_empty_place(const Save& save) {
  for (int place = 0; place < yumikazu; ++place) {
    if (is_empty(save.yumi[place])) return place;
  }
  return std::nullopt;
}

void callyumi(Save& save, int no, int kind) {
  const BowBase& base = kBowKinds[kind].yumidef;
  Bow& bow = save.yumi[no] = {};
  bow[yumi_kind] = kind;
  bow[yumi_dmg_min] = base.damage;
  bow[yumi_dmg_max] = base.width;
  bow[yumi_speed] = base.speed;
  // A kind without a trait names yumi_lv and 0, which leaves the level at 0.
  bow[base.trait] = base.amount;
}

Bow karigouseiyumi(const Bow& first, const Bow& second) {
  Bow result{};
  for (int slot = 0; slot < yumi_last; ++slot) {
    const BowSlotRule& rule = kBowSlots[slot];
    result[slot] = std::min(combined(rule.statype, first[slot], second[slot]), rule.yumimax);
  }
  ++result[yumi_lv];

  // Spread and focus exclude each other: the first bow's trait swallows the other.
  if (result[yumi_kakusan] > 0 && result[yumi_shuchu] > 0) {
    // Spread 3 merged with focus 3 becomes 4 arrows of the first bow's trait.
    const int arrows = std::max(result[yumi_kakusan], result[yumi_shuchu]) + 1;
    const bool spreads = first[yumi_kakusan] > 0;
    result[yumi_kakusan] = spreads ? arrows : 0;
    result[yumi_shuchu] = spreads ? 0 : arrows;
  }
  return result;
}

Cell bow_picture(int kind, int bend) {
  // Kinds run ten to a block of 8 columns: kind 12 at bend 2 gives column 10, row 1. Kind 0 shares
  // kind 1's strip.
  const int strip = std::max(kind - 1, 0);
  return Cell{buf_yumi, 0, 0, chip, chip}.at(strip / 10 * 8 + bend, strip % 10);
}

Cell bow_icon(int kind) { return bow_picture(kind, kIconColumn); }

}  // namespace vostrel
