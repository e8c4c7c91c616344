/*
 * Splits each row of a picture into runs of equal cover, once at loading, so that drawing need not
 * test every pixel.
 */
#include "platform/image.h"

#include <utility>

namespace vostrel {
namespace {

enum Cover { kClear, kTranslucent, kOpaque };

Cover cover(Pixel pixel) {
  const Pixel alpha = pixel >> 24;
  if (alpha == 0) return kClear;
  return alpha == 255 ? kOpaque : kTranslucent;
}

}  // namespace

Image::Image(int width, int height, std::vector<Pixel> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)), first_run_{0} {
  for (int y = 0; y < height; ++y) {
    const Pixel* line = row(y);
    for (int x = 0; x < width;) {
      const int begin = x;
      const Cover kind = cover(line[x]);
      while (x < width && cover(line[x]) == kind) ++x;
      if (kind != kClear) runs_.push_back({begin, x, kind == kOpaque});
    }
    // Row y owns the runs between entries y and y + 1; a clear row adds an equal entry and so has
    // none.
    first_run_.push_back(runs_.size());
  }
  runs_.shrink_to_fit();
}

}  // namespace vostrel
