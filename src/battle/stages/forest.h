#pragma once

// Stages 13 to 23: into the forest, the great UFO over it, and the shore beyond.

#include "battle/stages/rows.h"

namespace vostrel::stages {

constexpr auto kStage19 = duel(bg_forest, bgm_beranda, teki_boss_kinoko, 160, 100);

constexpr auto kStage20 = script({
    {0, timer_bg, bg_forest},
    {0, timer_bgm, bgm_daradara},
    // The great UFO; its fall turns the story.
    {20, teki_boss_ufo, 160, -100},
    {40, timer_bosszenmetu},
    {210, timer_timepoint},
    {210, timer_movie, moviephase_chukan},
});

constexpr auto kStage23 = dungeon(4);

}  // namespace vostrel::stages
