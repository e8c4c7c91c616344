#pragma once

#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/text.h"

// The dungeon's screen: status and automap on top, the view in the middle and a panel below.
namespace vostrel {

constexpr int kViewTop = 144;
constexpr Cell kViewGround{buf_dungeon, 0, 512, 320, 192};

inline void draw_lower_panel(Screen& screen, const Cell& panel) { draw(screen, panel, 0, 336); }

// Writes a message in the lower panel, or only its first characters.
inline void print_message(Screen& screen, TextView text, std::size_t shown = TextView::npos) {
  print(screen, text.substr(0, shown), 16, 352, kLightText);
}

// Hides a button that the party cannot use yet behind a piece of the cave's darkness.
inline void cover_button(Screen& screen, const Area& button) {
  const Cell cover = kViewGround.with_width(cut(button.right - button.left))
                         .with_height(cut(button.bottom - button.top));
  draw(screen, cover, button.left, button.top);
}

struct Shake {
  int x = 0;
  int y = 0;
};

// Counts a frame of a shake, whose reach shrinks with the frames left, and gives its offset.
inline Shake next_shake(Game& game, int& frames_left) {
  if (frames_left <= 0) return {};
  const int reach = frames_left--;
  const int x = rnd(game, 2 * reach) - reach;
  const int y = rnd(game, 2 * reach) - reach;
  return {x, y};
}

}  // namespace vostrel
