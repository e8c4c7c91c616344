/*
 * Does the chores at home through the host and keeps a tally of the crop's worth. A harvest lets
 * the carrots finish growing, eats or sells the ripe ones, then spends: spare bows and the
 * machine's offers come first, and plain strengthening takes the money left above a reserve.
 * Decisions read the live save, so a bow reference taken early in a method shows the chores done
 * since.
 */
#include "player/housekeeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/bows.h"
#include "core/carrots.h"
#include "support/errands.h"

namespace vostrel {
namespace {

constexpr int kRipeLevel = 8;
enum StrengthenButton { kBaseDamage, kTopDamage, kArrowSpeed };

Amount strengthening_cost(const Bow& bow) { return 75 * bow[yumi_lv] + 50; }
Amount combining_fee(const Bow& bow) { return 1000 + 10 * bow[yumi_lv]; }

StrengthenButton next_strengthening(const Bow& bow) {
  const bool could_be_faster = bow[yumi_speed] < kBowSlots[yumi_speed].yumimax;
  // While speed is below its cap, levels 2, 5, 8 and so on go to it. The rest go to the base until
  // it passes the top, then to the top.
  if (could_be_faster && bow[yumi_lv] % 3 == 2) return kArrowSpeed;
  return bow[yumi_dmg_max] < bow[yumi_dmg_min] ? kTopDamage : kBaseDamage;
}

// Whether a kind's trait would be worth its fee. A young bow gains more from plain strengthening.
bool would_improve(const Bow& bow, int kind) {
  const BowSlot trait = kBowKinds[kind].yumidef.trait;
  if (bow[yumi_lv] < 10 || bow[trait] >= kBowSlots[trait].yumimax) return false;
  switch (trait) {
    case yumi_shuchu: return 4 * bow[yumi_shuchu] < bow[yumi_honsu] + 4;  // volleys need arrows
    case yumi_hiryobonus: return kind == yumikind_dekajima || bow[yumi_lv] >= 40;
    case yumi_honsu:
    case yumi_kantu:
    case yumi_mame:
    case yumi_dropbonus:
    case yumi_histame: return true;
    default: return false;
  }
}

SpecialMove newest_move(const Save& save) {
  int move = hissatu_oikake;
  while (!save.jhissatuoboe[move]) --move;
  return static_cast<SpecialMove>(move);
}

}  // namespace

// A carrot gains at most a level a frame.
void Housekeeper::let_carrots_grow() {
  host_.step_until([&] {
    const auto& fed = save().ninjinexp;
    return std::equal(fed.begin(), fed.end(), save().ninjinexpmax.begin(), std::less());
  });
}

Amount Housekeeper::crop_value() {
  let_carrots_grow();
  Amount value = 0;
  for (int carrot = 0; carrot < ninjinkazu; ++carrot) value += carrot_value(save(), carrot);
  return value;
}

void Housekeeper::bring_in_harvest() {
  let_carrots_grow();
  for (int carrot = 0; carrot < ninjinkazu; ++carrot) {
    if (save().ninjinlv[carrot] < kRipeLevel) continue;
    // The carrot goes to the tally that is behind, and a tie sells. Values of 30, 20 and 20 are
    // sold, eaten and eaten, which leaves 40 against 30.
    const bool hungry = eaten_ < sold_;
    (hungry ? eaten_ : sold_) += carrot_value(save(), carrot);
    harvest(host_, carrot, hungry ? Harvest::kEat : Harvest::kSell);
  }
  do_the_shopping();
  strengthen_bow();
}

void Housekeeper::strengthen_bow() {
  const Bow& bow = equipped_bow(save());
  // Fixed before the loop, so spending does not shrink it. With 3000 at level 10 it is 1000: costs
  // of 800 and 875 leave 1325, and the next, 950, would cut into it.
  const Amount savings = bow[yumi_lv] < 10 ? 0 : save().jkane / 3;  // for offers yet to come
  while (save().jkane - strengthening_cost(bow) >= savings) {
    const int level = bow[yumi_lv];
    strengthen(host_, next_strengthening(bow));
    // A failure here also leaves the method, where a level that stays put could keep the loop
    // going forever.
    ASSERT_EQ(bow[yumi_lv], level + 1);
  }
}

void Housekeeper::use_spare_bows() {
  const Bow& bow = equipped_bow(save());
  for (int place = 0; place < yumikazu; ++place) {
    const Bow& spare = save().yumi[place];
    if (place == save().jequip || is_empty(spare)) continue;
    if (!would_improve(bow, spare[yumi_kind])) {
      sell(host_, place);
    } else if (save().jkane >= combining_fee(bow)) {
      combine(host_, save().jequip, place);
    }
  }
}

void Housekeeper::do_the_shopping() {
  use_spare_bows();
  const Bow& bow = equipped_bow(save());
  for (int offer = 0; offer < 3; ++offer) {
    const int kind = host_.game().home.jihanlineup[offer];
    if (kind == 0 || !would_improve(bow, kind)) continue;
    // The price and the fee must both be covered, or the new bow would lie in the bag uncombined.
    if (save().jkane < kBowKinds[kind].yuminedan + combining_fee(bow)) continue;
    buy(host_, offer);
    use_spare_bows();
  }
  if (const SpecialMove move = newest_move(save()); move != save().jhissatu) {
    choose_special_move(host_, move);
  }
}

}  // namespace vostrel
