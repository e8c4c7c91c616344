/*
 * Paints the scenery that game.bg selects and moves it on in the same call, so one call of bgdisp
 * is one step of scrolling. The routine for each scene draws from back to front and keeps its
 * positions in game.scroll. Scenes share those fields but use them differently: bgx runs left as
 * far as -yoko under pass_by, yet creeps right within a period of 140 in the cave. bgreset sets
 * them all to their starting values.
 */
#include "battle/background.h"

#include <algorithm>
#include <cmath>

#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Cell kHorizon{buf_boxf, 640, 0, 320, 318};
constexpr Cell kSky{buf_haikei, 0, 0, 320, 240};
constexpr Cell kPlain{buf_haikei, 0, 240, 320, 48};
constexpr Cell kShore{buf_haikei, 0, 288, 320, 48};
constexpr Cell kWaterSlice{buf_haikei, 320, 528, 336, 4};
constexpr Cell kCanopy{buf_haikei, 320, 0, 320, 144};
constexpr Cell kForestFloor{buf_haikei, 320, 144, 320, 192};
constexpr Cell kMountainSky{buf_haikei, 640, 0, 320, 112};
constexpr Cell kMountainMiddle{buf_haikei, 640, 112, 320, 48};
constexpr Cell kHills{buf_haikei, 640, 176, 320, 80};
constexpr Cell kMountainNear{buf_haikei, 640, 256, 320, 16};
constexpr Cell kMountainGround{buf_haikei, 640, 304, 320, 32};
constexpr Cell kCaveWall{buf_haikei, 320, 560, 320, 64};
constexpr Cell kCaveLedge{buf_haikei, 352, 336, 160, 32};
constexpr Cell kCaveStreak{buf_haikei, 320, 336, 32, 160};
constexpr Cell kCaveFloor{buf_haikei, 320, 640, 320, 32};

// A layer as wide as the screen that moves left for ever.
void pass_by(Screen& screen, const Cell& layer, double& offset, double speed, double y) {
  offset -= speed;
  // Keeps the offset between -yoko and 0, where two copies side by side cover the whole width.
  if (offset < -yoko) offset += yoko;
  // Rounded once for both copies, or a column could fall between them.
  const double x = std::floor(offset);
  draw(screen, layer, x, y);
  draw(screen, layer, x + yoko, y);
}

void draw_waterside(Screen& screen, Scroll& scroll, const Cell& bank) {
  draw(screen, bank, 0, 288);
  pass_by(screen, kSky, scroll.bgx, 0.1, 0);
  scroll.bgr += 0.1;
  for (int i = 0; i < 8; ++i) {
    // The slices are an eighth of a turn apart, so one full wave runs down the eight of them, each
    // swinging 2 pixels either way.
    draw(screen, kWaterSlice.at(0, i), -16 + 2 * cos(scroll.bgr + 6.28 / 8 * i), 288 + 4 * i);
  }
}

void draw_forest(Screen& screen, Scroll& scroll) {
  draw(screen, kForestFloor, 0, 144);
  pass_by(screen, kCanopy, scroll.bgx, 0.1, 0);
}

void draw_mountains(Screen& screen, Scroll& scroll) {
  pass_by(screen, kMountainSky, scroll.bgx, 0.1, 0);
  pass_by(screen, kMountainMiddle, scroll.bgxx, 0.5, 272);
  draw(screen, kHills, 0, 240);
  pass_by(screen, kMountainNear, scroll.bgxxx, 1, 304);
  draw(screen, kMountainGround, 0, 304);
}

// Moves a repeating pattern forward, keeping its first copy at or before the screen's edge.
void creep(double& offset, double speed, double period) {
  offset += speed;
  // Taking off one period is enough because each step is shorter than the period. From 0, a speed
  // of 0.1 and a period of 64 give -63.9, which looks the same as 0.1.
  if (offset > 0) offset -= period;
}

// Measured from the row that the cell lands on, or a line of what is behind would show at the
// ground.
void draw_above_ground(Screen& screen, const Cell& cell, double x, double y) {
  draw(screen, cell.with_height(std::min(cut(jimen - std::floor(y)), cell.h)), x, y);
}

void draw_cave(Screen& screen, Scroll& scroll) {
  creep(scroll.bgy, 0.1, 64);
  // Six copies reach far enough even with the first at -64, as the last then ends at 320.
  for (int k = 0; k < 6; ++k) draw_above_ground(screen, kCaveWall, 0, scroll.bgy + 64 * k);
  creep(scroll.bgyy, 0.6, 106);
  for (int k = 0; k < 4; ++k) {
    for (const int x : {0, 160}) draw_above_ground(screen, kCaveLedge, x, scroll.bgyy + 106 * k);
  }
  creep(scroll.bgx, 0.5, 140);
  creep(scroll.bgyyy, 2, 160);
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 4; ++j) {
      draw_above_ground(screen, kCaveStreak, scroll.bgx + 140 * j, scroll.bgyyy + 160 * k);
    }
  }
  draw(screen, kCaveFloor, 0, 304);
}

}  // namespace

void bgdisp(Game& game) {
  // The cave lays its own wall over this area, so it goes without the horizon. With bg_none the
  // horizon is all that is drawn.
  if (game.bg != bg_cave) draw(game.screen, kHorizon, 0, 0);
  switch (game.bg) {
    case bg_shore: draw_waterside(game.screen, game.scroll, kShore); break;
    case bg_plain: draw_waterside(game.screen, game.scroll, kPlain); break;
    case bg_forest: draw_forest(game.screen, game.scroll); break;
    case bg_mountain: draw_mountains(game.screen, game.scroll); break;
    case bg_cave: draw_cave(game.screen, game.scroll); break;
    case bg_none: break;
  }
}

void bgreset(Game& game) { game.scroll = {}; }

}  // namespace vostrel
