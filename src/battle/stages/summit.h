#pragma once

// Stages 34 to 46: the high mountains, the boss rush and the king's cave.

#include "battle/stages/foothills.h"
#include "battle/stages/rows.h"

namespace vostrel::stages {

constexpr auto kStage34 = duel(bg_mountain, bgm_sinmiri, teki_boss_sensya, -48, 200);

constexpr auto kStage35 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_okirope},
    // A storm gathers. Five healers hang over it as its cloud.
    {50, teki_healunit, 160, kTop, kSouth, 7},
    {55, teki_healunit, 96, kTop, kSouth, 7.5},
    {55, teki_healunit, 224, kTop, kSouth, 7.5},
    {60, teki_healunit, 40, kTop, kSouth, 8.5},
    {60, teki_healunit, 280, kTop, kSouth, 8.5},
    // The wind: bats on a wide orbit, three from each side.
    {90, teki_kanikoumori, kLeft, 160, kWest, 120},
    {90, teki_kanikoumori, kRight, 160, kEast, 120},
    {110, teki_kanikoumori, kLeft, 160, kWest, 120},
    {110, teki_kanikoumori, kRight, 160, kEast, 120},
    {130, teki_kanikoumori, kLeft, 160, kWest, 120},
    {130, teki_kanikoumori, kRight, 160, kEast, 120},
    // The thunder: it keeps to the eye of the storm, and leaves the edges safe.
    {200, teki_kanikoumori2, 120, kTop, kNorthWest, 56},
    {200, teki_kanikoumori2, 200, kTop, kNorthEast, 56},
    {240, teki_kanikoumori2, 120, kTop, kWest, 68},
    {240, teki_kanikoumori2, 200, kTop, kEast, 68},
    {280, teki_kanikoumori2, 120, kTop, kSouthWest, 80},
    {280, teki_kanikoumori2, 200, kTop, kSouthEast, 80},
    // So the rain of fish falls on the edges.
    {330, teki_sakana, 40, kTop, kSouth, 28},
    {330, teki_sakana, 280, kTop, kSouth, 28},
    {370, teki_misakana, 40, kTop, kSouth, 30},
    {370, teki_misakana, 280, kTop, kSouth, 30},
    // Afterwards, a rainbow of saucers.
    {410, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {430, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {450, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {470, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {490, teki_ufo, kLeft, 224, kEast - 1.15, 1},
    {500, timer_bosszenmetu},
    {600, timer_stop},
});

constexpr auto kStage36 = duel(bg_mountain, bgm_sinmiri, teki_boss_rahuresia, -48, 200);

// The invaders throw in everything that they have.
constexpr auto kStage37 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_mountain},
    // An avalanche of eringi sweeps the field from the left.
    {50, teki_eringi, 32, kTop, kSouth, 32},
    {60, teki_eringi, 64, kTop, kSouth, 32},
    {70, teki_eringi, 96, kTop, kSouth, 32},
    {80, teki_eringi, 128, kTop, kSouth, 32},
    {90, teki_eringi, 160, kTop, kSouth, 32},
    {100, teki_eringi, 192, kTop, kSouth, 32},
    {110, teki_eringi, 224, kTop, kSouth, 32},
    // The saucers that set it off swoop by overhead.
    {70, teki_ufo, kRight, 60, kWest - 1.1, 1},
    {90, teki_ufo, kRight, 60, kWest - 1.1, 1},
    {110, teki_ufo, kRight, 60, kWest - 1.1, 1},
    {130, teki_ufo, kLeft, 200, kEast - 1.1, 1},
    {150, teki_ufo, kLeft, 200, kEast - 1.1, 1},
    {170, teki_ufo, kLeft, 200, kEast - 1.1, 1},
    // Startled bats: four bare on the outside, four with shields on the inside.
    {180, teki_kanikoumori, kLeft, 100, kNorthWest, 130},
    {180, teki_kanikoumori, kRight, 100, kNorthEast, 130},
    {180, teki_kanikoumori, kLeft, 200, kSouthWest, 130},
    {180, teki_kanikoumori, kRight, 200, kSouthEast, 130},
    {210, teki_kanikoumori, kLeft, 150, kWest, 70},
    {210, teki_shield, kLeft, 150},
    {210, teki_kanikoumori, kRight, 150, kEast, 70},
    {210, teki_shield, kRight, 150},
    {210, teki_kanikoumori, 96, kTop, kNorth, 70},
    {210, teki_shield, 96, kTop},
    {210, teki_kanikoumori, 224, kTop, kSouth, 70},
    {210, teki_shield, 224, kTop},
    {220, timer_zenmetu},
    // A lull, with leaves.
    {230, teki_happa, 64, kTop, 0, 3},
    {235, teki_happa, 120, kTop, 0, 2},
    {240, teki_happa, 160, kTop, 0, 3},
    {245, teki_happa, 200, kTop, 0, 2},
    {250, teki_happa, 256, kTop, 0, 3},
    // A shell of fish unfurls from overhead, with a double rib down its middle.
    {290, teki_sakana, 160, kTop, kSouth - 0.6, 22},
    {290, teki_sakana, 160, kTop, kSouth - 0.45, 23},
    {290, teki_sakana, 160, kTop, kSouth - 0.3, 24},
    {290, teki_sakana, 160, kTop, kSouth - 0.15, 25},
    {290, teki_sakana, 160, kTop, kSouth, 26},
    {290, teki_sakana, 160, kTop, kSouth, 26},
    {290, teki_sakana, 160, kTop, kSouth + 0.15, 27},
    {290, teki_sakana, 160, kTop, kSouth + 0.3, 28},
    {290, teki_sakana, 160, kTop, kSouth + 0.45, 29},
    {290, teki_sakana, 160, kTop, kSouth + 0.6, 30},
    // Thunder bats herald the general.
    {340, teki_kanikoumori2, kLeft, 130, kWest, 100},
    {340, teki_kanikoumori2, kRight, 130, kEast, 100},
    // Its guard crosses: gunners one way, grapes the other.
    {360, teki_kiankou, kLeft, 190, kEast, 2},
    {380, teki_kiankou, kLeft, 190, kEast, 2},
    {400, teki_kiankou, kLeft, 190, kEast, 2},
    {370, teki_budou, kRight, 140, kWest, 2},
    {390, teki_budou, kRight, 140, kWest, 2},
    {410, teki_budou, kRight, 140, kWest, 2},
    // The general is a shielded turret between two aides, with four healers at its back.
    {440, teki_pentagon, 160, kTop, kSouth, 12},
    {440, teki_shield, 160, kTop},
    {440, teki_pentagon, kLeft, 150, kEast, 8.5},
    {440, teki_pentagon, kRight, 150, kWest, 8.5},
    {455, teki_healunit, 64, kTop, kSouth, 8},
    {455, teki_healunit, 128, kTop, kSouth, 8},
    {455, teki_healunit, 192, kTop, kSouth, 8},
    {455, teki_healunit, 256, kTop, kSouth, 8},
    // The avalanche comes back from the right.
    {465, teki_eringi, 280, kTop, kSouth + 0.1, 32},
    {470, teki_eringi, 256, kTop, kSouth + 0.1, 32},
    {475, teki_eringi, 224, kTop, kSouth + 0.1, 32},
    {480, teki_eringi, 192, kTop, kSouth + 0.1, 32},
    {485, teki_eringi, 160, kTop, kSouth + 0.1, 32},
    {490, teki_eringi, 128, kTop, kSouth + 0.1, 32},
    {500, timer_bosszenmetu},
    {600, timer_stop},
});

constexpr auto kStage38 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_mountain},
    // Eight turrets form a bowl.
    {50, teki_pentagon, kLeft, 90, kEast, 4},
    {50, teki_pentagon, kRight, 90, kWest, 4},
    {65, teki_pentagon, kLeft, 140, kEast, 5.5},
    {65, teki_pentagon, kRight, 140, kWest, 5.5},
    {80, teki_pentagon, kLeft, 180, kEast, 8},
    {80, teki_pentagon, kRight, 180, kWest, 8},
    {95, teki_pentagon, kLeft, 200, kEast, 11.2},
    {95, teki_pentagon, kRight, 200, kWest, 11.2},
    // A salad of leaves is tossed into it.
    {60, teki_happa, 96, kTop, 0, 3},
    {60, teki_happa, 160, kTop, 0, 3},
    {60, teki_happa, 224, kTop, 0, 3},
    {90, teki_happa, 120, kTop, 0, 2},
    {90, teki_happa, 200, kTop, 0, 2},
    {120, teki_happa, 64, kTop, 0, 2},
    {120, teki_happa, 128, kTop, 0, 3},
    {120, teki_happa, 192, kTop, 0, 3},
    {120, teki_happa, 256, kTop, 0, 2},
    {130, timer_zenmetu},
    // A dynamo: a square coil of turrets...
    {140, teki_pentagon, kLeft, 90, kEast, 8},
    {140, teki_pentagon, kRight, 90, kWest, 8},
    {140, teki_pentagon, 160, kTop, kSouth, 8},
    {150, teki_pentagon, kLeft, 155, kEast, 8},
    {150, teki_pentagon, kRight, 155, kWest, 8},
    {160, teki_pentagon, kLeft, 220, kEast, 8},
    {160, teki_pentagon, kRight, 220, kWest, 8},
    {160, teki_pentagon, 160, kTop, kSouth, 17},
    // ...with thunder bats spinning inside it.
    {180, teki_kanikoumori2, kLeft, 160, kWest, 48},
    {180, teki_kanikoumori2, kRight, 160, kEast, 48},
    {200, teki_kanikoumori2, kLeft, 160, kWest, 48},
    {200, teki_kanikoumori2, kRight, 160, kEast, 48},
    {220, teki_kanikoumori2, kLeft, 160, kWest, 48},
    {220, teki_kanikoumori2, kRight, 160, kEast, 48},
    {230, timer_zenmetu},
    // A shielded roof, one slope from the left...
    {250, teki_shield, kLeft - 3, 200},
    {250, teki_pentagon, kLeft - 3, 200, kEast - 0.6, 5},
    {250, teki_shield, kLeft - 2, 200},
    {250, teki_pentagon, kLeft - 2, 200, kEast - 0.6, 8},
    {250, teki_shield, kLeft - 1, 200},
    {250, teki_pentagon, kLeft - 1, 200, kEast - 0.6, 11},
    {250, teki_shield, kLeft, 200},
    {250, teki_pentagon, kLeft, 200, kEast - 0.6, 14},
    // ...and one from the right.
    {280, teki_shield, kRight + 3, 200},
    {280, teki_pentagon, kRight + 3, 200, kWest + 0.6, 5},
    {280, teki_shield, kRight + 2, 200},
    {280, teki_pentagon, kRight + 2, 200, kWest + 0.6, 8},
    {280, teki_shield, kRight + 1, 200},
    {280, teki_pentagon, kRight + 1, 200, kWest + 0.6, 11},
    {280, teki_shield, kRight, 200},
    {280, teki_pentagon, kRight, 200, kWest + 0.6, 14},
    // Bats come home to roost under it: thunder bats over the whole width, then plain ones.
    {320, teki_kanikoumori2, kLeft, 224, kWest, 90},
    {320, teki_kanikoumori2, kRight, 224, kEast, 90},
    {350, teki_kanikoumori2, kLeft, 224, kWest, 115},
    {350, teki_kanikoumori2, kRight, 224, kEast, 115},
    {380, teki_kanikoumori2, kLeft, 224, kWest, 140},
    {380, teki_kanikoumori2, kRight, 224, kEast, 140},
    {410, teki_kanikoumori, kLeft, 224, kSouthWest, 70},
    {410, teki_kanikoumori, kRight, 224, kSouthEast, 70},
    {430, teki_kanikoumori, kLeft, 224, kSouthWest, 70},
    {430, teki_kanikoumori, kRight, 224, kSouthEast, 70},
    {440, timer_bosszenmetu},
    {540, timer_stop},
});

// The boss rush: old enemies come back in pairs, far tougher.
constexpr auto kStage39 = script({
    {0, timer_bg, bg_shore},
    {0, timer_bgm, bgm_mountain},
    {0, timer_zakoboss},
    // The two that dive.
    {50, teki_boss_taketonbo, -48, 100},
    {50, teki_boss_rahura, kLeft, 100, kEast, 16},
    {100, timer_zenmetu},
    // The two that fly.
    {150, teki_boss_yagi, kRight, 100, kWest, 16},
    {150, teki_boss_ufo, 160, kTop},
    {200, timer_zenmetu},
    // Bullets and lightning.
    {250, teki_boss_kinoko, 160, -48},
    {250, teki_boss_denkimanju, -48, 100},
    {300, timer_zenmetu},
    // Two crabs, out of step.
    {330, teki_boss_kani, -48, 100},
    {360, teki_boss_kani, -48, 160},
    {400, timer_zenmetu},
    // The two bomb throwers.
    {450, teki_boss_macho, yoko / 3.0, -48},
    {450, teki_boss_morino, yoko * 0.66, -48},
    {500, timer_zenmetu},
    // Six octopuses, each as tough as a boss, and then both their parents.
    {550, teki_tako, kRight, 100, kWest, 10},
    {575, teki_tako, kLeft, 100, kEast, 10},
    {600, teki_tako, kRight, 100, kWest, 10},
    {625, teki_tako, kLeft, 100, kEast, 10},
    {650, teki_tako, kRight, 100, kWest, 10},
    {675, teki_tako, kLeft, 100, kEast, 10},
    {700, teki_boss_tako, -48, 200, kSouth},
    {700, teki_boss_tako, 368, 200, kNorth},
    {750, timer_bosszenmetu},
    {900, timer_stop},
});

constexpr auto kStage40 = dungeon(12);

constexpr auto kStage41 = script({
    {0, timer_bg, bg_mountain},
    {0, timer_bgm, bgm_mori},
    // A circus. The first cat alien juggles alone.
    {50, teki_nekoseijin, 240, kTop},
    {100, timer_zenmetu},
    // Two thunder bats fly the trapeze.
    {150, teki_kanikoumori2, kLeft, 100, kNorthWest, 120},
    {200, teki_kanikoumori2, kRight, 100, kNorthEast, 120},
    {250, timer_zenmetu},
    // Jugglers take the wings, and a hoop of turrets goes up between them.
    {330, teki_nekoseijin, 40, kTop},
    {330, teki_nekoseijin, 280, kTop},
    {335, teki_pentagon, 160, kTop, kSouth, 7},
    {340, teki_pentagon, kRight, 100, kWest, 9.3},
    {345, teki_pentagon, kRight, 150, kWest, 7.8},
    {350, teki_pentagon, kRight, 200, kWest, 9.3},
    {355, teki_pentagon, 160, kTop, kSouth, 17.3},
    {360, teki_pentagon, kLeft, 200, kEast, 9.3},
    {365, teki_pentagon, kLeft, 150, kEast, 7.8},
    {370, teki_pentagon, kLeft, 100, kEast, 9.3},
    // Two missile fish jump through it.
    {385, teki_misakana, kLeft, 150, kEast, 30},
    {395, teki_misakana, kRight, 150, kWest, 30},
    {400, timer_zenmetu},
    // The finale: jugglers close at hand, and lightning from wall to wall.
    {410, teki_nekoseijin, 96, kTop},
    {410, teki_nekoseijin, 224, kTop},
    {415, teki_kanikoumori2, kLeft, 160, kWest, 140},
    {415, teki_kanikoumori2, kRight, 160, kEast, 140},
    {425, teki_kanikoumori2, 120, kTop, kNorthWest, 110},
    {425, teki_kanikoumori2, 200, kTop, kNorthEast, 110},
    {435, teki_kanikoumori2, kLeft, 224, kSouthWest, 90},
    {435, teki_kanikoumori2, kRight, 224, kSouthEast, 90},
    {450, timer_bosszenmetu},
    {550, timer_stop},
});

constexpr auto kStage42 = duel(bg_mountain, bgm_koukasita, teki_boss_strong, -48, 200);

constexpr auto kStage43 = reprise(kStage31, bgm_mountain);

constexpr auto kStage44 = duel(bg_mountain, bgm_daradara, teki_boss_misslemanju, -48, 200);

constexpr auto kStage45 = reprise(kStage24, bgm_udon);

constexpr auto kStage46 = script({
    {0, timer_bg, bg_cave},
    {0, timer_bgm, bgm_bossman},
    // The king, and after him the ending.
    {20, teki_boss_king, 160, -100},
    {40, timer_bosszenmetu},
    {210, timer_timepoint},
    {210, timer_movie, moviephase_ending},
});

}  // namespace vostrel::stages
