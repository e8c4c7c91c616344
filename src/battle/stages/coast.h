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

constexpr auto kStage3 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_okirope},
    // A staircase, each step higher and harder to reach than the last.
    {50, teki_ankou, kLeft, 200, kEast, 1.2},
    {75, teki_ankou, kLeft, 180, kEast, 1.2},
    {100, teki_ankou, kLeft, 160, kEast, 1.2},
    {125, teki_ankou, kLeft, 140, kEast, 1.2},
    {150, teki_ankou, kLeft, 120, kEast, 1.2},
    {175, teki_ankou, kLeft, 100, kEast, 1.2},
    // One fish darts against the stream.
    {112, teki_sakana, kRight, 125, kWest, 16},
    {190, timer_zenmetu},
    // Octopuses in pairs: from the sides, from the corners, from overhead.
    {200, teki_tako, kLeft, 150, kEast, 12},
    {200, teki_tako, kRight, 150, kWest, 12},
    {250, teki_tako, kLeft, kTop, kSouthEast, 22},
    {250, teki_tako, kRight, kTop, kSouthWest, 22},
    {300, teki_tako, 120, kTop, kSouth, 18},
    {300, teki_tako, 200, kTop, kSouth, 18},
    {310, timer_bosszenmetu},
    {410, timer_stop},
});

constexpr auto kStage4 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_okirope},
    // Two bats, opposite each other.
    {beat(0), teki_kanikoumori, kLeft, 100, kNorthWest, 96},
    {beat(0), teki_kanikoumori, kRight, 180, kSouthEast, 96},
    {beat(1), timer_zenmetu},
    // A whole ring of them.
    {beat(2), teki_kanikoumori, kLeft, 100, kNorthWest, 96},
    {beat(2), teki_kanikoumori, kLeft, 180, kSouthWest, 96},
    {beat(2), teki_kanikoumori, kRight, 100, kNorthEast, 96},
    {beat(2), teki_kanikoumori, kRight, 180, kSouthEast, 96},
    {beat(2), teki_kanikoumori, kLeft, 140, -kWest, 108},
    {beat(2), teki_kanikoumori, kRight, 140, kEast, 108},
    {beat(3), timer_bosszenmetu},
    {beat(13), timer_stop},
});

constexpr auto kStage5 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_beranda},
    // The brood flees across the shore, three low and three high.
    {50, teki_tako, kLeft, 200, kEast - 0.5, 24},
    {60, teki_tako, kLeft, 200, kEast - 0.5, 17},
    {70, teki_tako, kLeft, 200, kEast - 0.5, 10},
    {130, teki_tako, kLeft, 100, kEast, 24},
    {140, teki_tako, kLeft, 100, kEast, 17},
    {150, teki_tako, kLeft, 100, kEast, 10},
    // What they were fleeing from.
    {200, teki_boss_tako, -48, 200, kSouth},
    {210, timer_bosszenmetu},
    {310, timer_stop},
});

constexpr auto kStage6 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_udon},
    // Grapes drift in from both sides at two heights, pass each other and change places.
    {50, teki_budou, kLeft, 80, kEast, 1.4},
    {50, teki_budou, kRight, 140, kWest, 1.4},
    {90, teki_budou, kLeft, 140, kEast, 1.4},
    {90, teki_budou, kRight, 80, kWest, 1.4},
    {110, timer_zenmetu},
    // The crab has the shore to itself.
    {120, teki_boss_kani, -48, 150, kSouth},
    {130, timer_bosszenmetu},
    {230, timer_stop},
});

constexpr auto kStage7 = script({
    {0, timer_bg, bg_plain},
    {0, timer_bgm, bgm_okirope},
    // A low screen of anglerfish, with two yellow gunners riding above it.
    {50, teki_ankou, kLeft, 210, kEast, 1.6},
    {65, teki_kiankou, kLeft, 170, kEast, 1.6},
    {75, teki_ankou, kLeft, 210, kEast, 1.6},
    {100, teki_ankou, kLeft, 210, kEast, 1.6},
    {115, teki_kiankou, kLeft, 170, kEast, 1.6},
    {125, teki_ankou, kLeft, 210, kEast, 1.6},
    // The same company comes back overhead, where it is harder to hit.
    {140, teki_ankou, kRight, 125, kWest, 1.6},
    {155, teki_kiankou, kRight, 85, kWest, 1.6},
    {165, teki_ankou, kRight, 125, kWest, 1.6},
    {190, teki_ankou, kRight, 125, kWest, 1.6},
    {205, teki_kiankou, kRight, 85, kWest, 1.6},
    {215, teki_ankou, kRight, 125, kWest, 1.6},
    {220, timer_zenmetu},
    // Octopuses and bats draw the eye upward, and the first eringi drops in behind.
    {230, teki_tako, 96, kTop, kSouth, 20},
    {230, teki_tako, 224, kTop, kSouth, 20},
    {260, teki_kanikoumori, kLeft, 160, kWest, 100},
    {260, teki_kanikoumori, kRight, 160, kEast, 100},
    {300, teki_eringi, 280, kTop, kSouth + 0.1, 30},
    {310, timer_bosszenmetu},
    {410, timer_stop},
});

constexpr auto kStage8 = script({
    {0, timer_bg, bg_plain},
    {0, timer_bgm, bgm_udon},
    // Four eringi thud down on the left and march in: a lesson in shooting low.
    {beat(0), teki_eringi, 32, kTop, kSouth, 30},
    {beat(1), teki_eringi, 53.33, kTop, kSouth, 30},
    {beat(2), teki_eringi, 80, kTop, kSouth, 30},
    {beat(2), teki_eringi, 106.67, kTop, kSouth, 30},
    {beat(3), timer_zenmetu},
    // Then a pincer, which leaves the middle to stand in.
    {beat(4), teki_eringi, 32, kTop, kSouth, 32},
    {beat(4), teki_eringi, kRight, kTop, kSouth + 0.17, 32},
    {beat(6), teki_eringi, 64, kTop, kSouth, 32},
    {beat(6), teki_eringi, 280, kTop, kSouth + 0.07, 32},
    {beat(7), timer_zenmetu},
    // A fan of fish bursts from either side.
    {beat(8), teki_sakana, kLeft, 150, kEast - 1, 18},
    {beat(8), teki_sakana, kLeft, 150, kEast - 0.5, 18},
    {beat(8), teki_sakana, kLeft, 150, kEast, 18},
    {beat(8), teki_sakana, kLeft, 150, kEast + 0.5, 18},
    {beat(8), teki_sakana, kLeft, 150, kEast + 1, 18},
    {beat(9), teki_sakana, kRight, 150, kWest - 1, 18},
    {beat(9), teki_sakana, kRight, 150, kWest - 0.5, 18},
    {beat(9), teki_sakana, kRight, 150, kWest, 18},
    {beat(9), teki_sakana, kRight, 150, kWest + 0.5, 18},
    {beat(9), teki_sakana, kRight, 150, kWest + 1, 18},
    {beat(10), timer_bosszenmetu},
    {beat(20), timer_stop},
});

constexpr auto kStage9 = script({
    {0, timer_bg, bg_plain},
    {0, timer_bgm, bgm_sinmiri},
    // Bats chase each other round a small orbit, and later round a wide one.
    {60, teki_kanikoumori, kLeft, 130, kWest, 64},
    {75, teki_kanikoumori, kLeft, 130, kWest, 64},
    {90, teki_kanikoumori, kLeft, 130, kWest, 64},
    {240, teki_kanikoumori, kRight, 130, kEast, 112},
    {255, teki_kanikoumori, kRight, 130, kEast, 112},
    {270, teki_kanikoumori, kRight, 130, kEast, 112},
    // Between the two, a gust shakes leaves loose from left to right.
    {120, teki_happa, 64, kTop, 0, 2},
    {140, teki_happa, 120, kTop, 0, 2},
    {160, teki_happa, 160, kTop, 0, 2},
    {180, teki_happa, 200, kTop, 0, 2},
    {200, teki_happa, 256, kTop, 0, 2},
    // Grapes blow by on the same wind.
    {280, teki_budou, kLeft, 100, kEast, 1.8},
    {305, teki_budou, kLeft, 100, kEast, 1.8},
    {330, teki_budou, kLeft, 100, kEast, 1.8},
    // Three turrets settle in an arch while anglerfish pass beneath to catch the arrows.
    {350, teki_pentagon, 80, kTop, kSouth, 10},
    {350, teki_pentagon, 160, kTop, kSouth, 8},
    {350, teki_pentagon, 240, kTop, kSouth, 10},
    {360, teki_ankou, kRight, 190, kWest, 1.2},
    {385, teki_ankou, kRight, 190, kWest, 1.2},
    {410, teki_ankou, kRight, 190, kWest, 1.2},
    {420, timer_bosszenmetu},
    {520, timer_stop},
});

constexpr auto kStage10 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_sinmiri},
    // A parade under a stand of healers. Two take their seats now and two at half time.
    {50, teki_healunit, 120, kTop, kSouth, 8},
    {50, teki_healunit, 200, kTop, kSouth, 8},
    {260, teki_healunit, 40, kTop, kSouth, 8},
    {260, teki_healunit, 280, kTop, kSouth, 8},
    // The anglerfish lead it, two abreast.
    {60, teki_ankou, kLeft, 150, kEast, 1.6},
    {60, teki_ankou, kLeft, 200, kEast, 1.6},
    {90, teki_ankou, kLeft, 150, kEast, 1.6},
    {90, teki_ankou, kLeft, 200, kEast, 1.6},
    {120, teki_ankou, kLeft, 150, kEast, 1.6},
    {120, teki_ankou, kLeft, 200, kEast, 1.6},
    {150, teki_ankou, kLeft, 150, kEast, 1.6},
    {150, teki_ankou, kLeft, 200, kEast, 1.6},
    // The yellow ones follow in a zigzag.
    {180, teki_kiankou, kLeft, 140, kEast, 1.6},
    {195, teki_kiankou, kLeft, 190, kEast, 1.6},
    {210, teki_kiankou, kLeft, 140, kEast, 1.6},
    {225, teki_kiankou, kLeft, 190, kEast, 1.6},
    {240, teki_kiankou, kLeft, 140, kEast, 1.6},
    {255, teki_kiankou, kLeft, 190, kEast, 1.6},
    {270, teki_kiankou, kLeft, 140, kEast, 1.6},
    {285, teki_kiankou, kLeft, 190, kEast, 1.6},
    // The grapes come in two diamonds.
    {310, teki_budou, kLeft, 160, kEast, 1.6},
    {325, teki_budou, kLeft, 125, kEast, 1.6},
    {325, teki_budou, kLeft, 195, kEast, 1.6},
    {340, teki_budou, kLeft, 160, kEast, 1.6},
    {375, teki_budou, kLeft, 160, kEast, 1.6},
    {390, teki_budou, kLeft, 125, kEast, 1.6},
    {390, teki_budou, kLeft, 195, kEast, 1.6},
    {405, teki_budou, kLeft, 160, kEast, 1.6},
    // Octopuses fall like confetti at the end.
    {420, teki_tako, 160, kTop, kSouth, 26},
    {430, teki_tako, 96, kTop, kSouth, 22},
    {430, teki_tako, 224, kTop, kSouth, 22},
    {440, teki_tako, 40, kTop, kSouth, 18},
    {440, teki_tako, 280, kTop, kSouth, 18},
    {450, timer_bosszenmetu},
    {550, timer_stop},
});

constexpr auto kStage11 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_sinmiri},
    // Two nurses and their four charges.
    {50, teki_healunit, kLeft, 100, kEast, 6},
    {50, teki_healunit, kRight, 100, kWest, 6},
    {80, teki_tako, kLeft, 160, kEast, 14},
    {80, teki_tako, kRight, 160, kWest, 14},
    {120, teki_tako, kLeft, 200, kEast - 0.4, 22},
    {120, teki_tako, kRight, 200, kWest + 0.4, 22},
    {130, timer_zenmetu},
    // The tide comes in from the left: a breaker of five octopuses, curling over at the top.
    {150, teki_tako, kLeft, 224, kEast, 8},
    {150, teki_tako, kLeft, 190, kEast, 11},
    {155, teki_tako, kLeft, 160, kEast, 16},
    {155, teki_tako, kLeft, 130, kEast, 22},
    {160, teki_tako, kLeft, 130, kEast, 30},
    // In the slack water, three leaves.
    {260, teki_happa, 80, kTop, 0, 3},
    {260, teki_happa, 160, kTop, 0, 2},
    {260, teki_happa, 240, kTop, 0, 3},
    // It turns, and breaks from the right.
    {340, teki_tako, kRight, 224, kWest, 8},
    {340, teki_tako, kRight, 190, kWest, 11},
    {345, teki_tako, kRight, 160, kWest, 16},
    {345, teki_tako, kRight, 130, kWest, 22},
    {350, teki_tako, kRight, 130, kWest, 30},
    // Each tide brings two nurses of its own.
    {170, teki_healunit, kLeft, 90, kEast, 5},
    {170, teki_healunit, kLeft, 90, kEast, 9},
    {360, teki_healunit, kRight, 90, kWest, 5},
    {360, teki_healunit, kRight, 90, kWest, 9},
    // Fish leap from the shallows on both sides.
    {470, teki_sakana, kLeft, 224, kNorthEast, 24},
    {470, teki_sakana, kRight, 224, kNorthWest, 24},
    {490, teki_sakana, kLeft, 224, kNorthEast, 18},
    {490, teki_sakana, kRight, 224, kNorthWest, 18},
    {510, teki_sakana, kLeft, 224, kNorthEast, 12},
    {510, teki_sakana, kRight, 224, kNorthWest, 12},
    // The dungeon's doorman.
    {550, teki_eringi, 160, kTop, kSouth, 32},
    {560, timer_bosszenmetu},
    {660, timer_stop},
});

constexpr auto kStage12 = dungeon(0);

}  // namespace vostrel::stages
