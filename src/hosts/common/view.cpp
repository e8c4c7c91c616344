/*
 * Fits the game's picture of yoko by tate into a surface of any size, and maps points on that
 * surface back to the picture's own coordinates.
 */
#include "hosts/common/view.h"

#include <algorithm>
#include <cmath>

#include "core/constants.h"

namespace vostrel {
namespace {

bool within(Size size, double x, double y) {
  return x >= 0 && x < size.width && y >= 0 && y < size.height;
}

int scaled(int length, double scale) {
  // At least one pixel, as to_picture divides by these lengths.
  return std::max(1, static_cast<int>(std::lround(length * scale)));
}

}  // namespace

bool View::on_surface(Position point) const { return within(surface, point.x, point.y); }

bool View::on_picture(Position point) const {
  return within(picture, point.x - left, point.y - top);
}

Position View::to_picture(Position point) const {
  return {(point.x - left) * yoko / picture.width, (point.y - top) * tate / picture.height};
}

View fit_view(Size surface) {
  const double scale = std::min(surface.width / double{yoko}, surface.height / double{tate});
  const Size picture{scaled(yoko, scale), scaled(tate, scale)};
  // An odd pixel left over goes to the right or the bottom: 5 spare columns give a left margin of
  // 2.
  return {.surface = surface,
          .left = (surface.width - picture.width) / 2,
          .top = (surface.height - picture.height) / 2,
          .picture = picture};
}

Size largest_whole_multiple(Size room) {
  // Integer division rounds down, so room for 2.7 pictures gives 2, and room for less than one
  // gives 0, raised to 1.
  const int times = std::max(1, std::min(room.width / yoko, room.height / tate));
  return {yoko * times, tate * times};
}

}  // namespace vostrel
