#pragma once

#include <cstdint>

namespace vostrel {

struct Battle {
  int genstage = 1;                // the stage last chosen on the map
  int stagetim = 0;                // the clock that its script runs on
  bool clearflg = false;           // it is won
  bool zakobossflg = false;        // the boss-rush rule is on
  std::int64_t maetimer = 0;       // the millisecond clock at its start
  std::int64_t bossrushtimer = 0;  // milliseconds taken so far; frozen at the win
  int bossrushtenmetu = 0;         // blink counter of a new best time
  int goodluck = 0;                // frames of the opening banner shown
  int gooddore = 0;                // which greeting it has
  double bossgaugewari = 0;        // the boss bar's fill as shown, 0 to 1
};

constexpr int scopetimmax = 60;

// What the effect pass keeps besides its pool.
struct Marks {
  int scopetim = 0;   // frames left of the revival mark, which also bars another revival
  double scopex = 0;  // where it is
  double scopey = 0;
  int lvupotoflg = 0;  // frames for which the level-up fanfare rests
};

enum Scenery { bg_shore, bg_plain, bg_forest, bg_mountain, bg_cave, bg_none };

// How far the layers of the background have moved.
struct Scroll {
  double bgx = 0;    // the far layer; in the cave, the streaks
  double bgxx = 0;   // the mountains' middle layer
  double bgxxx = 0;  // their near layer
  double bgy = 0;    // the cave's wall
  double bgyy = 0;   // its ledges
  double bgyyy = 0;  // its streaks
  double bgr = 0;    // phase of the water's ripple
};

}  // namespace vostrel
