/*
 * Turns the pointer's state into taps and presses that buttons can test. read_pointer has to run
 * once a frame before those tests, since it counts the frames of a press.
 */
#include "core/input.h"

#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr int kLongestTap = 7;

bool inside(const Pointer& pointer, const Area& area) {
  return area.left <= pointer.mousex && pointer.mousex <= area.right &&
         area.top <= pointer.mousey && pointer.mousey <= area.bottom;
}

}  // namespace

void read_pointer(Game& game) {
  Pointer& pointer = game.pointer;
  const Position position = game.platform.display.pointer();
  pointer.mousex = cut(position.x);
  pointer.mousey = cut(position.y);
  // Judged before the count is updated, while it still holds the length of the press that just
  // ended: 3 frames make a tap, 8 do not.
  pointer.click =
      !pointer.leftclick && pointer.leftclick_tim >= 1 && pointer.leftclick_tim <= kLongestTap;
  pointer.leftclick_tim = pointer.leftclick ? pointer.leftclick_tim + 1 : 0;
}

bool held_in(const Game& game, const Area& area) {
  return game.pointer.leftclick && inside(game.pointer, area);
}

bool airbutton(Game& game, const Area& area) {
  if (!game.pointer.click || !inside(game.pointer, area)) return false;
  game.pointer.click = false;
  return true;
}

}  // namespace vostrel
