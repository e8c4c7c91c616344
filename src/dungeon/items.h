#pragma once

#include <array>

#include "core/numbers.h"
#include "core/state/save.h"
#include "core/text.h"

namespace vostrel {

enum Remedy { kRestoreHp, kRestoreMp, kRevive };

// The items are dishes, and one serves the whole party.
struct Dish {
  TextView label;
  int price;
  Remedy remedy;
  double share;      // of the maximum that it gives back
  TextView cooking;  // follows the name of whoever uses it in battle

  int portion(int maximum) const { return cut(share * maximum); }
};

constexpr std::array<Dish, kItemCount> ditemlist{{
    {u"HP+20%", 300, kRestoreHp, 0.2, u" は だいこん をだしでにこんだ!"},
    {u"HP+50%", 980, kRestoreHp, 0.5, u" は きんぴらごぼう をつくった!"},
    {u"MP+50%", 500, kRestoreMp, 0.5, u" は もやし をゆでて、かつおぶしと\nしょうゆをまぶした!"},
    {u"よみがえり", 1043, kRevive, 0.5, u" は ぽてとさらだ をつくった!"},
}};

}  // namespace vostrel
