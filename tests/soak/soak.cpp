/*
 * Supplies the soak tests with settings from the environment and with random saves of three kinds.
 * The capped save is built on the late one and then raised to the limits, so both take their draws
 * from the dice in a fixed order and a seed gives the same save again.
 */
#include "soak/soak.h"

#include <cstdlib>

#include "core/bows.h"
#include "core/carrots.h"

namespace vostrel {
namespace {

Save late_save(Dice& dice) {
  Save save = started_save();
  for (int place = 0; place < 6; ++place) callyumi(save, place, 1 + dice.below(kBowKindCount));
  equipped_bow(save)[yumi_dmg_min] = 900;
  save.jhpmax = 900;
  save.jexpmax = 90000;
  save.jkane = 300000;
  save.jhissatu = static_cast<SpecialMove>(dice.below(kSpecialMoveCount));
  save.jhissatuoboe.fill(true);
  save.hissatugauge = hissatugaugemax;
  save.ninjinexp = {70, 2000, 9000, 60000};
  save.daikon[1] = true;
  save.stagedispflg.fill(true);
  save.stageclearflg.fill(true);
  save.zukanflg.fill(true);
  save.zukanflg[0] = false;
  save.ditemnum.fill(3);
  save.dbnakamaflg = {false, dice.one_in(2), dice.one_in(2)};
  // Both get a level of 1 to 14, even one whose flag above came out false.
  for (const int companion : {1, 2}) save.dbnakama[companion].dblv = 1 + dice.below(14);
  return save;
}

Save capped_save(Dice& dice) {
  Save save = late_save(dice);
  for (Bow& bow : save.yumi) {
    for (int slot = 0; slot < yumi_last; ++slot) bow[slot] = kBowSlots[slot].yumimax;
    // Set after the loop, which would otherwise overwrite the kind drawn here.
    bow[yumi_kind] = 1 + dice.below(kBowKindCount);
    // One of the two slots is emptied, so a capped bow does not have both.
    bow[dice.one_in(2) ? yumi_kakusan : yumi_shuchu] = 0;
  }
  save.jhpmax = 99999;
  save.jexp = save.jexpmax = kExperienceCap;
  save.jkane = themax;
  save.ninjinlv.fill(ninjinlvfinal);
  // One point short of the figure in ninjinexpmax below.
  save.ninjinexp.fill(5021688);
  save.ninjinexpmax.fill(5021689);
  save.dropclear.fill(true);
  save.timeattack.fill(999990);
  return save;
}

}  // namespace

std::int64_t setting(const char* name, std::int64_t fallback) {
  const char* text = std::getenv(name);
  // Text that does not begin with a number makes std::stoll throw, and so does a variable set to
  // nothing.
  return text == nullptr ? fallback : std::stoll(text);
}

Save sample_save(Dice& dice) {
  switch (dice.below(3)) {
    case 0: return started_save();
    case 1: return late_save(dice);
    default: return capped_save(dice);
  }
}

}  // namespace vostrel
