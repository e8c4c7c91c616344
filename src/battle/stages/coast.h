#pragma once

// Stages 1 to 12: the shore and the plain, out to the first dungeon.

#include "battle/stages/rows.h"

namespace vostrel::stages {

// The battle driver times its hints to these ticks.
constexpr auto kStage1 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_okirope},
    // Target practice from the left.
    {50, teki_ankou, kLeft, 150, kEast, 1},
    {100, teki_ankou, kLeft, 150, kEast, 1},
    {150, teki_ankou, kLeft, 150, kEast, 1},
    {160, timer_zenmetu},
    // The same from the right, a little higher.
    {200, teki_ankou, kRight, 100, kEast, -1},
    {250, teki_ankou, kRight, 100, kEast, -1},
    {300, teki_ankou, kRight, 100, kEast, -1},
    {310, timer_zenmetu},
    // The first enemy that stays and shoots back.
    {330, teki_pentagon, kLeft, 125, kEast, 13},
    {340, timer_zenmetu},
    {370, timer_bosszenmetu},
    {490, timer_stop},
});

constexpr auto kStage2 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_koukasita},
    // Both files of the first stage at once.
    {50, teki_ankou, kLeft, 150, kEast, 1},
    {50, teki_ankou, kRight, 100, kEast, -1},
    {100, teki_ankou, kLeft, 150, kEast, 1},
    {100, teki_ankou, kRight, 100, kEast, -1},
    {150, teki_ankou, kLeft, 150, kEast, 1},
    {150, teki_ankou, kRight, 100, kEast, -1},
    {190, timer_zenmetu},
    // Their parent.
    {200, teki_boss_ankou, 160, -48},
    {230, timer_bosszenmetu},
    {400, timer_stop},
});

constexpr auto kStage4 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_okirope},
    // Two bats, opposite each other.
    {50, teki_kanikoumori, kLeft, 100, kNorthWest, 96},
    {50, teki_kanikoumori, kRight, 180, kSouthEast, 96},
    {60, timer_zenmetu},
    // A whole ring of them.
    {70, teki_kanikoumori, kLeft, 100, kNorthWest, 96},
    {70, teki_kanikoumori, kLeft, 180, kSouthWest, 96},
    {70, teki_kanikoumori, kRight, 100, kNorthEast, 96},
    {70, teki_kanikoumori, kRight, 180, kSouthEast, 96},
    {70, teki_kanikoumori, kLeft, 140, -kWest, 108},
    {70, teki_kanikoumori, kRight, 140, kEast, 108},
    {80, timer_bosszenmetu},
    {180, timer_stop},
});

constexpr auto kStage12 = dungeon(0);

}  // namespace vostrel::stages
