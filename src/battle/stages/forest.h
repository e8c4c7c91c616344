#pragma once

// Stages 13 to 23: into the forest, the great UFO over it, and the shore beyond.

#include "battle/stages/rows.h"

namespace vostrel::stages {

constexpr auto kStage13 = script({
    {0, timer_bg, bg_plain},
    {0, timer_bgm, bgm_beranda},
    // The goat takes the sky, and two pincers of eringi take the ground to dodge on.
    {50, teki_eringi, 40, kTop, kSouth - 0.1, 30},
    {50, teki_eringi, 280, kTop, kSouth + 0.1, 30},
    {50, teki_boss_yagi, -48, 150, kSouth},
    {150, teki_eringi, 64, kTop, kSouth - 0.1, 30},
    {150, teki_eringi, 256, kTop, kSouth + 0.1, 30},
    {160, timer_bosszenmetu},
    {260, timer_stop},
});

constexpr auto kStage14 = script({
    {0, timer_bg, bg_forest},
    {0, timer_bgm, bgm_koukasita},
    // Curtains of yellow anglerfish close over the stage.
    {50, teki_kiankou, kLeft, 100, kEast, 1.5},
    {50, teki_kiankou, kRight, 100, kWest, 1.5},
    {80, teki_kiankou, kLeft, 160, kEast, 1.5},
    {80, teki_kiankou, kRight, 160, kWest, 1.5},
    // Each hides a twin exactly behind it.
    {50, teki_kiankou, kLeft, 100, kEast, 1.5},
    {50, teki_kiankou, kRight, 100, kWest, 1.5},
    {80, teki_kiankou, kLeft, 160, kEast, 1.5},
    {80, teki_kiankou, kRight, 160, kWest, 1.5},
    // The pear makes its entrance through them.
    {100, teki_boss_rahura, -48, 150, kSouth},
    {110, timer_bosszenmetu},
    {210, timer_stop},
});

constexpr auto kStage15 = script({
    {0, timer_bg, bg_forest},
    {0, timer_bgm, bgm_udon},
    // The canopy stirs: a wedge of leaves falls ahead of the forest's spirit.
    {50, teki_happa, 160, kTop, 0, 3},
    {75, teki_happa, 96, kTop, 0, 3},
    {75, teki_happa, 224, kTop, 0, 3},
    {100, teki_happa, 40, kTop, 0, 2},
    {100, teki_happa, 280, kTop, 0, 2},
    {120, teki_boss_morino, -48, 150, kSouth},
    {130, timer_bosszenmetu},
    {230, timer_stop},
});

constexpr auto kStage16 = script({
    {0, timer_bg, bg_forest},
    {0, timer_bgm, bgm_mori},
    // A patrol of eringi lands on the left, and its relief on the right.
    {50, teki_eringi, 32, kTop, kSouth, 30},
    {65, teki_eringi, 64, kTop, kSouth, 30},
    {80, teki_eringi, 96, kTop, kSouth, 30},
    {150, teki_eringi, 280, kTop, kSouth + 0.1, 30},
    {165, teki_eringi, 256, kTop, kSouth + 0.1, 30},
    {180, teki_eringi, 224, kTop, kSouth + 0.1, 30},
    // The first shields, carried by two bats.
    {230, teki_kanikoumori, kLeft, 130, kWest, 90},
    {230, teki_shield, kLeft, 130},
    {230, teki_kanikoumori, kRight, 130, kEast, 90},
    {230, teki_shield, kRight, 130},
    {250, timer_zenmetu},
    // A convoy: bare anglerfish on the high road, armoured ones on the low.
    {260, teki_ankou, kRight, 100, kWest, 1.2},
    {270, teki_ankou, kLeft, 160, kEast, 1.2},
    {300, teki_ankou, kRight, 100, kWest, 1.2},
    {315, teki_ankou, kLeft, 160, kEast, 1.2},
    {340, teki_ankou, kRight, 100, kWest, 1.2},
    {360, teki_ankou, kLeft, 160, kEast, 1.2},
    {380, teki_ankou, kRight, 100, kWest, 1.2},
    {405, teki_ankou, kLeft, 160, kEast, 1.2},
    // The armour is two shields thick: better to lob over it.
    {270, teki_shield, kLeft, 160},
    {270, teki_shield, kLeft, 160},
    {315, teki_shield, kLeft, 160},
    {315, teki_shield, kLeft, 160},
    {360, teki_shield, kLeft, 160},
    {360, teki_shield, kLeft, 160},
    {405, teki_shield, kLeft, 160},
    {405, teki_shield, kLeft, 160},
    // Its escort dives from the treetops, in two threes.
    {430, teki_sakana, 80, kTop, kSouth - 0.5, 18},
    {430, teki_sakana, 80, kTop, kSouth, 18},
    {430, teki_sakana, 80, kTop, kSouth + 0.5, 18},
    {450, teki_sakana, 240, kTop, kSouth - 0.5, 18},
    {450, teki_sakana, 240, kTop, kSouth, 18},
    {450, teki_sakana, 240, kTop, kSouth + 0.5, 18},
    {460, timer_bosszenmetu},
    {560, timer_stop},
});

constexpr auto kStage17 = script({
    {0, timer_bg, bg_forest},
    {0, timer_bgm, bgm_mori},
    // Five pentagons draw a pentagon.
    {50, teki_pentagon, 160, kTop, kSouth, 7.5},
    {60, teki_pentagon, kRight, 135, kWest, 8},
    {70, teki_pentagon, kRight, 215, kWest, 9.8},
    {80, teki_pentagon, kLeft, 215, kEast, 9.8},
    {90, teki_pentagon, kLeft, 135, kEast, 8},
    {110, timer_zenmetu},
    // Knights ride at each other, a shield apiece.
    {120, teki_kiankou, kLeft, 150, kEast, 1.4},
    {120, teki_shield, kLeft, 150},
    {120, teki_kiankou, kRight, 150, kWest, 1.4},
    {120, teki_shield, kRight, 150},
    {190, teki_kiankou, kLeft, 180, kEast, 1.4},
    {190, teki_shield, kLeft, 180},
    {190, teki_kiankou, kRight, 180, kWest, 1.4},
    {190, teki_shield, kRight, 180},
    {260, teki_kiankou, kLeft, 125, kEast, 1.4},
    {260, teki_shield, kLeft, 125},
    {260, teki_kiankou, kRight, 125, kWest, 1.4},
    {260, teki_shield, kRight, 125},
    // Above the joust, grapes pass in tight bunches of three.
    {160, teki_budou, kLeft, 90, kEast, 2},
    {162, teki_budou, kLeft, 70, kEast, 1.8},
    {164, teki_budou, kLeft, 105, kEast, 1.7},
    {225, teki_budou, kRight, 90, kWest, 2},
    {230, teki_budou, kRight, 70, kWest, 1.9},
    {235, teki_budou, kRight, 105, kWest, 1.9},
    // Two marshals clear the lists.
    {300, teki_eringi, 40, kTop, kSouth - 0.1, 30},
    {300, teki_eringi, 280, kTop, kSouth + 0.1, 30},
    {310, timer_zenmetu},
    // A whirlwind of bats, ever wider, with leaves caught in it.
    {320, teki_kanikoumori, kLeft, 160, kWest, 48},
    {320, teki_kanikoumori, kRight, 160, kEast, 48},
    {335, teki_kanikoumori, kLeft, 100, kNorthWest, 84},
    {335, teki_kanikoumori, kRight, 200, kSouthEast, 84},
    {350, teki_kanikoumori, kLeft, 200, kSouthWest, 120},
    {350, teki_kanikoumori, kRight, 100, kNorthEast, 120},
    {360, teki_happa, 80, kTop, 0, 3},
    {365, teki_happa, 160, kTop, 0, 3},
    {370, teki_happa, 240, kTop, 0, 3},
    {380, timer_bosszenmetu},
    {480, timer_stop},
});

constexpr auto kStage18 = script({
    {0, timer_bg, bg_forest},
    {0, timer_bgm, bgm_mori},
    // One missile fish alone, to learn that a missile can be shot down.
    {50, teki_misakana, 160, kTop, kSouth, 26},
    {75, timer_zenmetu},
    // Six turrets make a gateway, and two more missile fish dart through it.
    {85, teki_pentagon, kLeft, 100, kEast, 10.5},
    {85, teki_pentagon, kRight, 100, kWest, 10.5},
    {90, teki_pentagon, kLeft, 145, kEast, 8},
    {90, teki_pentagon, kRight, 145, kWest, 8},
    {95, teki_pentagon, kLeft, 200, kEast, 7},
    {95, teki_pentagon, kRight, 200, kWest, 7},
    {110, teki_misakana, 160, kTop, kSouth - 0.15, 30},
    {120, teki_misakana, 160, kTop, kSouth + 0.15, 30},
    {125, timer_zenmetu},
    // A raid from the left: three fish in arrowhead, and an armed one behind them.
    {190, teki_sakana, kLeft, 160, kEast, 24},
    {195, teki_sakana, kLeft, 125, kEast, 18},
    {195, teki_sakana, kLeft, 195, kEast, 18},
    {205, teki_misakana, kLeft, 160, kEast, 14},
    // The same raid from the right, with its armed fish lagging.
    {290, teki_sakana, kRight, 160, kWest, 24},
    {295, teki_sakana, kRight, 125, kWest, 18},
    {295, teki_sakana, kRight, 195, kWest, 18},
    {350, teki_misakana, kRight, 160, kWest, 14},
    {400, timer_bosszenmetu},
    {500, timer_stop},
});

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

constexpr auto kStage21 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_okirope},
    // A fishing line: three floats, and fish rising to them.
    {50, teki_pentagon, 64, kTop, kSouth, 9},
    {55, teki_pentagon, 160, kTop, kSouth, 9},
    {60, teki_pentagon, 256, kTop, kSouth, 9},
    {70, teki_sakana, kLeft, 224, kEast - 0.6, 16},
    {70, teki_sakana, kRight, 224, kWest + 0.6, 16},
    {110, timer_zenmetu},
    // The two that got away.
    {130, teki_sakana, kLeft, 200, kEast - 0.3, 30},
    {170, teki_sakana, kRight, 200, kWest + 0.3, 30},
    {210, timer_zenmetu},
    // Two healers behind a wall of four turrets.
    {300, teki_pentagon, kLeft, 190, kEast, 7.5},
    {300, teki_pentagon, kRight, 190, kWest, 7.5},
    {300, teki_pentagon, kLeft, 190, kEast, 11},
    {300, teki_pentagon, kRight, 190, kWest, 11},
    {310, teki_healunit, 120, kTop, kSouth, 8},
    {310, teki_healunit, 200, kTop, kSouth, 8},
    // The net is emptied behind the wall: octopuses, then fish, then the two with missiles.
    {325, teki_tako, 160, kTop, kSouth - 0.6, 26},
    {325, teki_tako, 160, kTop, kSouth, 26},
    {325, teki_tako, 160, kTop, kSouth + 0.6, 26},
    {345, teki_sakana, 160, kTop, kSouth - 0.9, 26},
    {345, teki_sakana, 160, kTop, kSouth - 0.3, 26},
    {345, teki_sakana, 160, kTop, kSouth + 0.3, 26},
    {345, teki_sakana, 160, kTop, kSouth + 0.9, 26},
    {365, teki_misakana, 160, kTop, kSouth - 0.5, 28},
    {365, teki_misakana, 160, kTop, kSouth + 0.5, 28},
    {410, timer_bosszenmetu},
    {510, timer_stop},
});

constexpr auto kStage22 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_okirope},
    // Turrets build a pyramid, from the ground floor up.
    {50, teki_pentagon, kLeft, 200, kEast, 7.5},
    {50, teki_pentagon, kRight, 200, kWest, 7.5},
    {50, teki_pentagon, kLeft, 200, kEast, 11},
    {50, teki_pentagon, kRight, 200, kWest, 11},
    {80, teki_pentagon, kLeft, 150, kEast, 9.3},
    {80, teki_pentagon, kRight, 150, kWest, 9.3},
    {80, teki_pentagon, 160, kTop, kSouth, 12.2},
    {110, teki_pentagon, 160, kTop, kSouth, 8.7},
    {130, timer_zenmetu},
    // Two towers, with a courtyard between them.
    {140, teki_pentagon, 40, kTop, kSouth, 17},
    {140, teki_pentagon, 280, kTop, kSouth, 17},
    {160, teki_pentagon, 40, kTop, kSouth, 14},
    {160, teki_pentagon, 280, kTop, kSouth, 14},
    {180, teki_pentagon, 40, kTop, kSouth, 11},
    {180, teki_pentagon, 280, kTop, kSouth, 11},
    {200, teki_pentagon, 40, kTop, kSouth, 8},
    {200, teki_pentagon, 280, kTop, kSouth, 8},
    // Leaves fall into the courtyard meanwhile.
    {150, teki_happa, 160, kTop, 0, 3},
    {175, teki_happa, 120, kTop, 0, 2},
    {175, teki_happa, 200, kTop, 0, 2},
    {215, teki_happa, 128, kTop, 0, 3},
    {215, teki_happa, 192, kTop, 0, 3},
    {230, timer_zenmetu},
    // The rampart: a shielded line from the left.
    {250, teki_shield, kLeft - 3, 150},
    {250, teki_pentagon, kLeft - 3, 150, kEast, 6},
    {250, teki_shield, kLeft - 2, 150},
    {250, teki_pentagon, kLeft - 2, 150, kEast, 10},
    {250, teki_shield, kLeft - 1, 150},
    {250, teki_pentagon, kLeft - 1, 150, kEast, 14},
    {250, teki_shield, kLeft, 150},
    {250, teki_pentagon, kLeft, 150, kEast, 18},
    // And a second, higher, from the right.
    {420, teki_shield, kRight + 3, 90},
    {420, teki_pentagon, kRight + 3, 90, kWest, 6},
    {420, teki_shield, kRight + 2, 90},
    {420, teki_pentagon, kRight + 2, 90, kWest, 10},
    {420, teki_shield, kRight + 1, 90},
    {420, teki_pentagon, kRight + 1, 90, kWest, 14},
    {420, teki_shield, kRight, 90},
    {420, teki_pentagon, kRight, 90, kWest, 18},
    {440, timer_bosszenmetu},
    {540, timer_stop},
});

constexpr auto kStage23 = dungeon(4);

}  // namespace vostrel::stages
