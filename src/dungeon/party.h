#pragma once

#include <algorithm>

#include "core/game.h"
#include "core/text.h"

namespace vostrel {

// The companions' numbers.
constexpr int kMoru = 1;   // the miner
constexpr int kDoryu = 2;  // the priest

constexpr TextView kHeroName = u"ごさく";
constexpr PerCompanion<TextView> kCompanionName{u"", u"もーる", u"どりゅう"};

// As many of the arrows found as the hero has room for.
inline int arrows_that_fit(const Dungeon& dungeon, int found) {
  return std::min(found, dungeon.dbyamax - dungeon.dbya);
}

// The hero and the companions who have joined, in the top left corner.
void draw_party_status(Game& game);

}  // namespace vostrel
