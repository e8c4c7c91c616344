#pragma once

// The words in which the stages are written. An enemy's row is {tick, kind, x, y, r, speed}, and
// each family reads the last two in its own way:
//
//   drifters (ankou, kiankou, budou)  hold that heading and speed until they leave by a side
//   gliders (pentagon, healunit)      come to rest about 14 times their speed along that heading
//   dashers (sakana, misakana, tako)  make a first dash of about 6 times their speed, then roam
//   bats (kanikoumori)                orbit the middle of the sky, from that angle and distance
//   the eringi                        falls along that heading, then walks on the way that it leant
//   the ufo                           sets off on that heading and curves clockwise
//   the leaf (happa)                  sways to the ground, 16 times its speed to either side
//   the shield                        guards the nearest enemy, so it starts on its ward's point
//
// Rows of one tick take their first step in the order written. So where wards are stacked a pixel
// apart, each shield comes first, and chooses before its ward has left.

#include <array>
#include <cstddef>

#include "battle/stage_scripts.h"
#include "core/constants.h"
#include "core/state/actors.h"
#include "core/state/battle.h"
#include "core/state/scene.h"
#include "core/state/sound.h"

namespace vostrel::stages {

// Where an ordinary enemy is just out of sight.
constexpr double kLeft = -hchip;
constexpr double kRight = yoko + hchip;
constexpr double kTop = -hchip;

// Headings. Angles grow clockwise, so kEast + 0.3 and kWest - 0.3 both slope downward.
constexpr double kEast = 0;
constexpr double kSouthEast = qp;
constexpr double kSouth = 1.57;
constexpr double kSouthWest = qp * 3;
constexpr double kWest = 3.14;
constexpr double kNorthWest = -qp * 3;
constexpr double kNorth = -1.57;
constexpr double kNorthEast = -qp;

// A few stages keep strict time, a beat every rzm1 ticks.
constexpr int rzm1 = 10;
constexpr int beat(int count) { return 50 + rzm1 * count; }

template <std::size_t N>
constexpr std::array<ScriptRow, N> script(const ScriptRow (&rows)[N]) {
  return std::to_array(rows);
}

// The way into a dungeon.
constexpr auto dungeon(double floor) { return script({{0, timer_dungeon, floor}}); }

// A boss alone.
constexpr auto duel(Scenery scenery, Music music, EnemyKind boss, double x, double y) {
  return script({
      {0, timer_bg, static_cast<double>(scenery)},
      {0, timer_bgm, static_cast<double>(music)},
      {20, boss, x, y},
      {40, timer_bosszenmetu},
      {210, timer_stop},
  });
}

// The same waves again, to another tune.
template <std::size_t N>
constexpr auto reprise(std::array<ScriptRow, N> rows, Music music) {
  for (ScriptRow& row : rows) {
    if (row.sh_kind == timer_bgm) row.sh_x = music;
  }
  return rows;
}

}  // namespace vostrel::stages
