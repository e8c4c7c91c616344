#pragma once

// Stages 24 to 33: the first mountains, and the branch to the third dungeon.

#include "battle/stages/rows.h"

namespace vostrel::stages {

constexpr auto kStage24 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_mountain},
    // A wheel of saucers: three arch over from the left while three dip under from the right.
    {50, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {50, teki_ufo, kRight, 80, kWest - 1.15, 1},
    {80, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {80, teki_ufo, kRight, 80, kWest - 1.15, 1},
    {110, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {110, teki_ufo, kRight, 80, kWest - 1.15, 1},
    // Three gunners for its axle.
    {120, teki_kiankou, kLeft, 150, kEast, 1.5},
    {145, teki_kiankou, kLeft, 150, kEast, 1.5},
    {170, teki_kiankou, kLeft, 150, kEast, 1.5},
    {180, timer_zenmetu},
    // A waterfall of fish, spilling from the middle outward.
    {190, teki_sakana, 160, kTop, kSouth, 30},
    {200, teki_sakana, 120, kTop, kSouth, 26},
    {200, teki_sakana, 200, kTop, kSouth, 26},
    {210, teki_sakana, 80, kTop, kSouth, 22},
    {210, teki_sakana, 240, kTop, kSouth, 22},
    {220, teki_sakana, 40, kTop, kSouth, 18},
    {220, teki_sakana, 280, kTop, kSouth, 18},
    // Salmon leap back up it.
    {260, teki_sakana, kLeft, 224, kNorthEast, 30},
    {260, teki_sakana, kRight, 224, kNorthWest, 30},
    {275, teki_sakana, kLeft, 224, kNorthEast, 22},
    {275, teki_sakana, kRight, 224, kNorthWest, 22},
    {290, teki_sakana, kLeft, 224, kNorthEast, 14},
    {290, teki_sakana, kRight, 224, kNorthWest, 14},
    {300, timer_zenmetu},
    // Autumn: a slow sheet of leaves, laid from left to right.
    {310, teki_happa, 40, kTop, 0, 2},
    {315, teki_happa, 80, kTop, 0, 2},
    {320, teki_happa, 120, kTop, 0, 2},
    {325, teki_happa, 160, kTop, 0, 2},
    {330, teki_happa, 200, kTop, 0, 2},
    {335, teki_happa, 240, kTop, 0, 2},
    {340, teki_happa, 280, kTop, 0, 2},
    // A second, laid back again.
    {380, teki_happa, 256, kTop, 0, 2},
    {385, teki_happa, 224, kTop, 0, 2},
    {390, teki_happa, 192, kTop, 0, 2},
    {395, teki_happa, 128, kTop, 0, 2},
    {400, teki_happa, 96, kTop, 0, 2},
    {405, teki_happa, 64, kTop, 0, 2},
    // And a quick wedge that falls through both.
    {440, teki_happa, 160, kTop, 0, 3},
    {450, teki_happa, 120, kTop, 0, 3},
    {450, teki_happa, 200, kTop, 0, 3},
    {460, teki_happa, 80, kTop, 0, 3},
    {460, teki_happa, 240, kTop, 0, 3},
    {470, timer_bosszenmetu},
    {570, timer_stop},
});

constexpr auto kStage25 = duel(bg_mountain, bgm_udon, teki_boss_macho, 80, -100);

constexpr auto kStage26 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_mountain},
    // Bats pour from the left in a ribbon, nose to tail on one orbit.
    {50, teki_kanikoumori, kLeft, 160, kWest, 110},
    {60, teki_kanikoumori, kLeft, 160, kWest, 110},
    {70, teki_kanikoumori, kLeft, 160, kWest, 110},
    {80, teki_kanikoumori, kLeft, 160, kWest, 110},
    {90, teki_kanikoumori, kLeft, 160, kWest, 110},
    // A tighter ribbon from the right.
    {160, teki_kanikoumori, kRight, 160, kEast, 70},
    {170, teki_kanikoumori, kRight, 160, kEast, 70},
    {180, teki_kanikoumori, kRight, 160, kEast, 70},
    {190, teki_kanikoumori, kRight, 160, kEast, 70},
    {200, teki_kanikoumori, kRight, 160, kEast, 70},
    {220, timer_zenmetu},
    // An atom. The first two thunder bats are its inner shell.
    {230, teki_kanikoumori2, kLeft, 160, kWest, 60},
    {230, teki_kanikoumori2, kRight, 160, kEast, 60},
    // Its nucleus is three turrets.
    {270, teki_pentagon, 160, kTop, kSouth, 11},
    {270, teki_pentagon, kLeft, 175, kEast, 11.2},
    {270, teki_pentagon, kRight, 175, kWest, 11.2},
    // A healer in each corner holds it together.
    {310, teki_healunit, kLeft, 90, kEast, 4.5},
    {310, teki_healunit, kRight, 90, kWest, 4.5},
    {320, teki_healunit, kLeft, 224, kEast, 4.5},
    {320, teki_healunit, kRight, 224, kWest, 4.5},
    // Two more shells of four close round it.
    {380, teki_kanikoumori, kLeft, 100, kNorthWest, 100},
    {380, teki_kanikoumori, kRight, 100, kNorthEast, 100},
    {380, teki_kanikoumori, kLeft, 200, kSouthWest, 100},
    {380, teki_kanikoumori, kRight, 200, kSouthEast, 100},
    {480, teki_kanikoumori, kLeft, 160, kWest, 130},
    {480, teki_kanikoumori, kRight, 160, kEast, 130},
    {480, teki_kanikoumori, 120, kTop, kNorth, 130},
    {480, teki_kanikoumori, 200, kTop, kSouth, 130},
    {500, timer_bosszenmetu},
    {600, timer_stop},
});

constexpr auto kStage27 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_mountain},
    // Two shoals meet head on: octopuses from the left...
    {50, teki_tako, kLeft, 90, kEast, 14},
    {70, teki_tako, kLeft, 125, kEast, 14},
    {90, teki_tako, kLeft, 160, kEast, 14},
    {110, teki_tako, kLeft, 195, kEast, 14},
    // ...and fish from the right.
    {55, teki_sakana, kRight, 195, kWest, 14},
    {75, teki_sakana, kRight, 160, kWest, 14},
    {95, teki_sakana, kRight, 125, kWest, 14},
    {175, timer_zenmetu},
    // One fish has missed the meeting.
    {220, teki_sakana, kRight, 90, kWest, 30},
    {290, timer_zenmetu},
    // Missiles make the rabbit run, and eringi land where it would run to.
    {300, teki_misakana, kLeft, kTop, kSouthEast, 30},
    {300, teki_misakana, kRight, kTop, kSouthWest, 30},
    {315, teki_eringi, 32, kTop, kSouth, 32},
    {315, teki_eringi, 280, kTop, kSouth + 0.05, 32},
    // Meanwhile a shielded wedge comes down, point first.
    {330, teki_pentagon, 160, kTop, kSouth, 14},
    {330, teki_shield, 160, kTop},
    {350, teki_pentagon, 96, kTop, kSouth, 12},
    {350, teki_shield, 96, kTop},
    {350, teki_pentagon, 224, kTop, kSouth, 12},
    {350, teki_shield, 224, kTop},
    {370, teki_pentagon, 40, kTop, kSouth, 10},
    {370, teki_shield, 40, kTop},
    {370, teki_pentagon, 280, kTop, kSouth, 10},
    {370, teki_shield, 280, kTop},
    {420, timer_bosszenmetu},
    {520, timer_stop},
});

constexpr auto kStage28 = duel(bg_mountain, bgm_koukasita, teki_boss_denkimanju, 160, -100);

constexpr auto kStage29 = duel(bg_mountain, bgm_udon, teki_boss_taketonbo, 368, 200);

// The great migration of the yellow anglerfish.
constexpr auto kStage30 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_mountain},
    // An arrowhead leads it from the left.
    {50, teki_kiankou, kLeft, 140, kEast, 2},
    {65, teki_kiankou, kLeft, 115, kEast, 2},
    {65, teki_kiankou, kLeft, 165, kEast, 2},
    {80, teki_kiankou, kLeft, 90, kEast, 2},
    {80, teki_kiankou, kLeft, 190, kEast, 2},
    {95, teki_kiankou, kLeft, 65, kEast, 2},
    {95, teki_kiankou, kLeft, 215, kEast, 2},
    // Another answers from the right.
    {110, teki_kiankou, kRight, 140, kWest, 2},
    {125, teki_kiankou, kRight, 115, kWest, 2},
    {125, teki_kiankou, kRight, 165, kWest, 2},
    {140, teki_kiankou, kRight, 90, kWest, 2},
    {140, teki_kiankou, kRight, 190, kWest, 2},
    {155, teki_kiankou, kRight, 65, kWest, 2},
    {155, teki_kiankou, kRight, 215, kWest, 2},
    // A serpent winds across.
    {170, teki_kiankou, kLeft, 140, kEast, 2},
    {180, teki_kiankou, kLeft, 110, kEast, 2},
    {190, teki_kiankou, kLeft, 90, kEast, 2},
    {200, teki_kiankou, kLeft, 90, kEast, 2},
    {210, teki_kiankou, kLeft, 110, kEast, 2},
    {220, teki_kiankou, kLeft, 140, kEast, 2},
    {230, teki_kiankou, kLeft, 170, kEast, 2},
    {240, teki_kiankou, kLeft, 190, kEast, 2},
    {250, teki_kiankou, kLeft, 190, kEast, 2},
    {260, teki_kiankou, kLeft, 170, kEast, 2},
    {270, teki_kiankou, kLeft, 140, kEast, 2},
    {275, teki_kiankou, kLeft, 125, kEast, 2},
    // Two streams cross from the corners.
    {275, teki_kiankou, kLeft, kTop, kEast + 0.55, 2},
    {275, teki_kiankou, kRight, kTop, kWest - 0.55, 2},
    {290, teki_kiankou, kLeft, kTop, kEast + 0.55, 2},
    {290, teki_kiankou, kRight, kTop, kWest - 0.55, 2},
    {305, teki_kiankou, kLeft, kTop, kEast + 0.55, 2},
    {305, teki_kiankou, kRight, kTop, kWest - 0.55, 2},
    {320, teki_kiankou, kLeft, kTop, kEast + 0.55, 2},
    {320, teki_kiankou, kRight, kTop, kWest - 0.55, 2},
    {335, teki_kiankou, kLeft, kTop, kEast + 0.55, 2},
    {335, teki_kiankou, kRight, kTop, kWest - 0.55, 2},
    {350, teki_kiankou, kLeft, kTop, kEast + 0.55, 2},
    {350, teki_kiankou, kRight, kTop, kWest - 0.55, 2},
    // A ring rolls in from the right.
    {365, teki_kiankou, kRight, 140, kWest, 2},
    {375, teki_kiankou, kRight, 100, kWest, 2},
    {375, teki_kiankou, kRight, 180, kWest, 2},
    {395, teki_kiankou, kRight, 80, kWest, 2},
    {395, teki_kiankou, kRight, 200, kWest, 2},
    {415, teki_kiankou, kRight, 100, kWest, 2},
    {415, teki_kiankou, kRight, 180, kWest, 2},
    {425, teki_kiankou, kRight, 140, kWest, 2},
    // The main body: two walls of three columns close like doors.
    {435, teki_kiankou, kLeft, 80, kEast, 2},
    {435, teki_kiankou, kLeft, 120, kEast, 2},
    {435, teki_kiankou, kLeft, 160, kEast, 2},
    {435, teki_kiankou, kLeft, 200, kEast, 2},
    {460, teki_kiankou, kLeft, 100, kEast, 2},
    {460, teki_kiankou, kLeft, 140, kEast, 2},
    {460, teki_kiankou, kLeft, 180, kEast, 2},
    {460, teki_kiankou, kRight, 80, kWest, 2},
    {460, teki_kiankou, kRight, 120, kWest, 2},
    {460, teki_kiankou, kRight, 160, kWest, 2},
    {460, teki_kiankou, kRight, 200, kWest, 2},
    {485, teki_kiankou, kLeft, 120, kEast, 2},
    {485, teki_kiankou, kLeft, 160, kEast, 2},
    {485, teki_kiankou, kRight, 100, kWest, 2},
    {485, teki_kiankou, kRight, 140, kWest, 2},
    {485, teki_kiankou, kRight, 180, kWest, 2},
    {490, timer_zenmetu},
    // Four stragglers, and the missile fish that hunt them.
    {500, teki_kiankou, kLeft, 100, kEast, 1.8},
    {500, teki_kiankou, kLeft, 180, kEast, 1.6},
    {510, teki_kiankou, kLeft, 125, kEast, 1.4},
    {510, teki_kiankou, kLeft, 160, kEast, 1.2},
    {530, teki_misakana, kLeft, 100, kEast, 16},
    {530, teki_misakana, kLeft, 140, kEast, 20},
    {530, teki_misakana, kLeft, 180, kEast, 16},
    {550, teki_misakana, kRight, 100, kWest, 16},
    {550, teki_misakana, kRight, 140, kWest, 20},
    {550, teki_misakana, kRight, 180, kWest, 16},
    {560, timer_bosszenmetu},
    {660, timer_stop},
});

// A siege that never pauses: whatever is not shot down is still there for the next assault.
constexpr auto kStage31 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_sinmiri},
    // Infantry lands on the left, under a wedge of anglerfish.
    {50, teki_eringi, 32, kTop, kSouth, 32},
    {60, teki_eringi, 64, kTop, kSouth, 32},
    {70, teki_eringi, 96, kTop, kSouth, 32},
    {80, teki_ankou, kLeft, 140, kEast, 1.5},
    {100, teki_ankou, kLeft, 110, kEast, 1.5},
    {100, teki_ankou, kLeft, 170, kEast, 1.5},
    {120, teki_ankou, kLeft, 80, kEast, 1.5},
    {120, teki_ankou, kLeft, 200, kEast, 1.5},
    // Three gunners shelter inside the wedge.
    {125, teki_kiankou, kLeft, 140, kEast, 1.5},
    {145, teki_kiankou, kLeft, 115, kEast, 1.5},
    {145, teki_kiankou, kLeft, 165, kEast, 1.5},
    // Catapults on the left lob octopuses over.
    {180, teki_tako, kLeft, 224, kNorthEast, 30},
    {190, teki_tako, kLeft, 224, kNorthEast, 25},
    {200, teki_tako, kLeft, 224, kNorthEast, 20},
    {210, teki_tako, kLeft, 224, kNorthEast, 15},
    {220, teki_tako, kLeft, 224, kNorthEast, 10},
    // The same assault from the right.
    {270, teki_eringi, 280, kTop, kSouth + 0.1, 32},
    {280, teki_eringi, 256, kTop, kSouth + 0.1, 32},
    {290, teki_eringi, 224, kTop, kSouth + 0.1, 32},
    {300, teki_ankou, kRight, 140, kWest, 1.5},
    {320, teki_ankou, kRight, 110, kWest, 1.5},
    {320, teki_ankou, kRight, 170, kWest, 1.5},
    {340, teki_ankou, kRight, 80, kWest, 1.5},
    {340, teki_ankou, kRight, 200, kWest, 1.5},
    {345, teki_kiankou, kRight, 140, kWest, 1.5},
    {365, teki_kiankou, kRight, 115, kWest, 1.5},
    {365, teki_kiankou, kRight, 165, kWest, 1.5},
    {400, teki_tako, kRight, 224, kNorthWest, 30},
    {410, teki_tako, kRight, 224, kNorthWest, 25},
    {420, teki_tako, kRight, 224, kNorthWest, 20},
    {430, teki_tako, kRight, 224, kNorthWest, 15},
    {440, teki_tako, kRight, 224, kNorthWest, 10},
    // Then from both sides at once: rams below, gunners above.
    {490, teki_ankou, kLeft, 190, kEast, 1.8},
    {490, teki_ankou, kRight, 190, kWest, 1.8},
    {500, teki_kiankou, kLeft, 110, kEast, 1.8},
    {500, teki_kiankou, kRight, 110, kWest, 1.8},
    {510, teki_ankou, kLeft, 190, kEast, 1.8},
    {510, teki_ankou, kRight, 190, kWest, 1.8},
    {530, teki_ankou, kLeft, 190, kEast, 1.8},
    {530, teki_ankou, kRight, 190, kWest, 1.8},
    {530, teki_kiankou, kLeft, 110, kEast, 1.8},
    {530, teki_kiankou, kRight, 110, kWest, 1.8},
    {550, teki_ankou, kLeft, 190, kEast, 1.8},
    {550, teki_ankou, kRight, 190, kWest, 1.8},
    {560, teki_kiankou, kLeft, 110, kEast, 1.8},
    {560, teki_kiankou, kRight, 110, kWest, 1.8},
    {570, teki_ankou, kLeft, 190, kEast, 1.8},
    {570, teki_ankou, kRight, 190, kWest, 1.8},
    // The last infantry drops across the whole field.
    {630, teki_eringi, 40, kTop, kSouth - 0.1, 32},
    {640, teki_eringi, 280, kTop, kSouth + 0.1, 32},
    {650, teki_eringi, 160, kTop, kSouth, 32},
    // Octopuses swarm over the wall, in a row of seven...
    {690, teki_tako, 40, kTop, kSouth, 20},
    {695, teki_tako, 80, kTop, kSouth, 20},
    {700, teki_tako, 120, kTop, kSouth, 20},
    {705, teki_tako, 160, kTop, kSouth, 20},
    {710, teki_tako, 200, kTop, kSouth, 20},
    {715, teki_tako, 240, kTop, kSouth, 20},
    {720, teki_tako, 280, kTop, kSouth, 20},
    // ...and a last burst of seven from the middle.
    {790, teki_tako, 160, kTop, kSouth - 0.9, 28},
    {790, teki_tako, 160, kTop, kSouth - 0.6, 28},
    {790, teki_tako, 160, kTop, kSouth - 0.3, 28},
    {790, teki_tako, 160, kTop, kSouth, 28},
    {790, teki_tako, 160, kTop, kSouth + 0.3, 28},
    {790, teki_tako, 160, kTop, kSouth + 0.6, 28},
    {790, teki_tako, 160, kTop, kSouth + 0.9, 28},
    {810, timer_bosszenmetu},
    {910, timer_stop},
});

constexpr auto kStage32 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_sinmiri},
    // Two sentries before the fortress.
    {beat(0), teki_kanikoumori, kLeft, 100, kNorthWest, 120},
    {beat(0), teki_kanikoumori, kRight, 100, kNorthEast, 120},
    {beat(1), timer_zenmetu},
    // The outworks, a trident: a prong from each top corner...
    {beat(2), teki_pentagon, kLeft, kTop, kEast + 1, 8},
    {beat(2), teki_pentagon, kLeft, kTop, kEast + 1, 11},
    {beat(2), teki_pentagon, kLeft, kTop, kEast + 1, 14},
    {beat(2), teki_pentagon, kLeft, kTop, kEast + 1, 17},
    {beat(4), teki_pentagon, kRight, kTop, kWest - 1, 8},
    {beat(4), teki_pentagon, kRight, kTop, kWest - 1, 11},
    {beat(4), teki_pentagon, kRight, kTop, kWest - 1, 14},
    {beat(4), teki_pentagon, kRight, kTop, kWest - 1, 17},
    // ...and the longest between them.
    {beat(7), teki_pentagon, 160, kTop, kSouth, 6},
    {beat(7), teki_pentagon, 160, kTop, kSouth, 10},
    {beat(7), teki_pentagon, 160, kTop, kSouth, 14},
    {beat(7), teki_pentagon, 160, kTop, kSouth, 18},
    {beat(8), timer_zenmetu},
    // The keep: four shielded storeys that fill the sky. The lowest slides in from the left.
    {beat(9), teki_shield, kLeft - 3, 200},
    {beat(9), teki_pentagon, kLeft - 3, 200, kEast, 6},
    {beat(9), teki_shield, kLeft - 2, 200},
    {beat(9), teki_pentagon, kLeft - 2, 200, kEast, 10},
    {beat(9), teki_shield, kLeft - 1, 200},
    {beat(9), teki_pentagon, kLeft - 1, 200, kEast, 14},
    {beat(9), teki_shield, kLeft, 200},
    {beat(9), teki_pentagon, kLeft, 200, kEast, 18},
    // The second, from the right.
    {beat(12), teki_shield, kRight + 3, 160},
    {beat(12), teki_pentagon, kRight + 3, 160, kWest, 6},
    {beat(12), teki_shield, kRight + 2, 160},
    {beat(12), teki_pentagon, kRight + 2, 160, kWest, 10},
    {beat(12), teki_shield, kRight + 1, 160},
    {beat(12), teki_pentagon, kRight + 1, 160, kWest, 14},
    {beat(12), teki_shield, kRight, 160},
    {beat(12), teki_pentagon, kRight, 160, kWest, 18},
    // The third.
    {beat(15), teki_shield, kLeft - 3, 120},
    {beat(15), teki_pentagon, kLeft - 3, 120, kEast, 6},
    {beat(15), teki_shield, kLeft - 2, 120},
    {beat(15), teki_pentagon, kLeft - 2, 120, kEast, 10},
    {beat(15), teki_shield, kLeft - 1, 120},
    {beat(15), teki_pentagon, kLeft - 1, 120, kEast, 14},
    {beat(15), teki_shield, kLeft, 120},
    {beat(15), teki_pentagon, kLeft, 120, kEast, 18},
    // The battlements.
    {beat(17), teki_shield, kRight + 3, 80},
    {beat(17), teki_pentagon, kRight + 3, 80, kWest, 6},
    {beat(17), teki_shield, kRight + 2, 80},
    {beat(17), teki_pentagon, kRight + 2, 80, kWest, 10},
    {beat(17), teki_shield, kRight + 1, 80},
    {beat(17), teki_pentagon, kRight + 1, 80, kWest, 14},
    {beat(17), teki_shield, kRight, 80},
    {beat(17), teki_pentagon, kRight, 80, kWest, 18},
    {beat(18), timer_bosszenmetu},
    {beat(28), timer_stop},
});

constexpr auto kStage33 = dungeon(8);

}  // namespace vostrel::stages
