#pragma once

// Stages 34 to 46: the high mountains, the boss rush and the king's cave.

#include "battle/stages/rows.h"

namespace vostrel::stages {

constexpr auto kStage34 = duel(bg_mountain, bgm_sinmiri, teki_boss_sensya, -48, 200);

constexpr auto kStage36 = duel(bg_mountain, bgm_sinmiri, teki_boss_rahuresia, -48, 200);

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

constexpr auto kStage42 = duel(bg_mountain, bgm_koukasita, teki_boss_strong, -48, 200);

constexpr auto kStage44 = duel(bg_mountain, bgm_daradara, teki_boss_misslemanju, -48, 200);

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
