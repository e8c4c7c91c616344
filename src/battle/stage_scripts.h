#pragma once

#include <span>

namespace vostrel {

// What a row can do besides placing an enemy. Its argument, if any, is in `sh_x`.
enum Command {
  timer_stop = -1,     // holds until the field is clear of enemies and fertiliser, then goes home
  timer_zenmetu = -2,  // holds until the wave is gone
  timer_reset = -3,    // sets the clock back to 0
  timer_bg = -4,       // chooses a Scenery
  timer_movie = -5,    // starts a SceneId
  timer_bosszenmetu = -6,  // holds until no enemy is left; then the stage is won
  timer_bgm = -7,          // chooses a Music
  timer_zakoboss = -8,     // turns the boss-rush rule on
  timer_dungeon = -9,      // enters the underground on a floor
  timer_timepoint = -10,   // keeps the best time
};

struct ScriptRow {
  int sh_tim = 0;   // the tick of the stage clock at which it runs
  int sh_kind = 0;  // an EnemyKind or a Command
  double sh_x = 0;
  double sh_y = 0;
  double sh_r = 0;
  double sh_speed = 0;
};

// The script of a stage from 1 to 46. Its rows need not be in the order of their ticks.
std::span<const ScriptRow> sheet(int stage);

}  // namespace vostrel
