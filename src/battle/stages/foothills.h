#pragma once

// Stages 24 to 33: the first mountains, and the branch to the third dungeon.

#include "battle/stages/rows.h"

namespace vostrel::stages {

constexpr auto kStage25 = duel(bg_mountain, bgm_udon, teki_boss_macho, 80, -100);

constexpr auto kStage28 = duel(bg_mountain, bgm_koukasita, teki_boss_denkimanju, 160, -100);

constexpr auto kStage29 = duel(bg_mountain, bgm_udon, teki_boss_taketonbo, 368, 200);

constexpr auto kStage33 = dungeon(8);

}  // namespace vostrel::stages
