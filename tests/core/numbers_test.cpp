/*
 * Checks the number helpers at their edges: cutting reals to integers, scaling scripted random
 * rolls, and turning angles into one of 16 or 8 directions.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include "support/headless.h"

namespace vostrel {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(Numbers, CutIsDefinedForEveryReal) {
  EXPECT_EQ(cut(-2.9), -2);
  EXPECT_EQ(cut(kNan), 0);
  EXPECT_EQ(cut(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(cut<Amount>(-1e300), std::numeric_limits<Amount>::min());
}

TEST(Numbers, RndCutsItsArgumentFirst) {
  Headless host;
  host.system.next_randoms = {0.99, 0.99, 0.99};
  // 2.9 is cut to 2 before the roll: 0.99 * 2 = 1.98 gives 1, while 0.99 * 2.9 would have given 2.
  EXPECT_EQ(rnd(host.game(), 2.9), 1);
  EXPECT_EQ(rnd(host.game(), 0), 0);
  EXPECT_EQ(rnd(host.game(), 100), 99);
}

TEST(Numbers, DirectionsCountClockwiseFromTheLeft) {
  // Angles grow clockwise from the right, so -1.57 is up and 1.57 is down. 7.85 is 1.57 plus a
  // full turn and wraps to the same direction, but 700 yields 0 just as NaN does, though wrapped
  // it would be about 2.57.
  const struct {
    double angle;
    int of_16;
    int of_8;
  } cases[] = {{0, 8, 4},  {-1.57, 4, 2},   {1.57, 12, 6}, {3.1416, 0, 0}, {ep / 2, 8, 4},
               {ep, 9, 4}, {7 * ep, 15, 0}, {7.85, 12, 6}, {700, 0, 0},    {kNan, 0, 0}};
  for (const auto& [angle, of_16, of_8] : cases) {
    EXPECT_EQ(rad16(angle), of_16) << angle;
    EXPECT_EQ(rad8(angle), of_8) << angle;
  }
}

}  // namespace
}  // namespace vostrel
