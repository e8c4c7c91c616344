/*
 * Checks how the picture of 320 by 480 is fitted into a surface, and how large a window opens for
 * it.
 */
#include "hosts/common/view.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vostrel {
namespace {

TEST(View, CentresThePictureAndMapsItsCornersBack) {
  const struct {
    Size surface;
    // Halves are cut off: 1400 by 800 leaves room for a width of 533, and (1400 - 533) / 2 = 433.5
    // gives 433. An empty surface still gets a picture of 1 by 1, so that mapping back never
    // divides by zero.
    int left, top, width, height;
  } cases[] = {{{320, 480}, 0, 0, 320, 480},       {{360, 640}, 0, 50, 360, 540},
               {{1170, 2532}, 0, 388, 1170, 1755}, {{1400, 800}, 433, 0, 533, 800},
               {{100, 60}, 30, 0, 40, 60},         {{0, 0}, 0, 0, 1, 1}};
  for (const auto& [surface, left, top, width, height] : cases) {
    const View view = fit_view(surface);
    EXPECT_EQ(std::tuple(view.left, view.top, view.picture.width, view.picture.height),
              std::tuple(left, top, width, height));
    const Position first = view.to_picture({1.0 * left, 1.0 * top});
    const Position last = view.to_picture({1.0 * left + width, 1.0 * top + height});
    EXPECT_EQ(std::tuple(first.x, first.y, last.x, last.y), std::tuple(0, 0, 320, 480));
  }
}

TEST(View, AWindowOpensAtTheLargestWholeMultiple) {
  EXPECT_EQ(largest_whole_multiple({1920, 960}).height, 960);
  EXPECT_EQ(largest_whole_multiple({1920, 959}).height, 480);
  EXPECT_EQ(largest_whole_multiple({1000, 4000}).width, 960);
  // Too small for even one multiple, yet the size does not drop below 1.
  EXPECT_EQ(largest_whole_multiple({200, 200}).width, 320);
}

}  // namespace
}  // namespace vostrel
