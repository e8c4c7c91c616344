/*
 * Drives a Pacer with made-up times in milliseconds and checks that it grants thirty frames a
 * second. A host asks take_frame whether a frame is due, and time_to_next_frame how long it may
 * sleep.
 */
#include "hosts/common/pacer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vostrel {
namespace {

// The refreshes, of a minute's worth with up to a millisecond of jitter, on which a frame is run.
std::vector<int> refreshes_with_a_frame(int hertz) {
  std::mt19937 dice(1);
  std::uniform_real_distribution<double> jitter(-1, 1);
  Pacer pacer;
  std::vector<int> refreshes;
  for (int i = 0; i < 60 * hertz; ++i) {
    if (pacer.take_frame(5000 + 1000.0 * i / hertz + jitter(dice))) refreshes.push_back(i);
  }
  return refreshes;
}

TEST(Pacer, RunsThirtyEvenFramesASecondOnAnyDisplay) {
  for (const int hertz : {30, 50, 60, 75, 90, 120, 144, 240}) {
    SCOPED_TRACE(hertz);
    const std::vector<int> refreshes = refreshes_with_a_frame(hertz);
    EXPECT_NEAR(refreshes.size(), 1800, 1);
    // Where a frame spans a whole number of refreshes, up to 120 Hz, the spacing must be exact. At
    // 75 Hz it is 2.5, so gaps of 2 and 3 have to alternate.
    const double tolerated = hertz % 30 == 0 && hertz <= 120 ? 0 : 1.5;
    for (std::size_t i = 1; i < refreshes.size(); ++i) {
      ASSERT_NEAR(refreshes[i] - refreshes[i - 1], hertz / 30.0, tolerated) << "frame " << i;
    }
  }
}

TEST(Pacer, DoesNotRaceAfterAStall) {
  for (const double stall : {60, 100, 5000}) {
    Pacer pacer;
    pacer.take_frame(0);
    EXPECT_TRUE(pacer.take_frame(stall));
    // The frames missed are not made up: the next is due a full 33.3 ms after the late one.
    EXPECT_FALSE(pacer.take_frame(stall + 25));
    EXPECT_NEAR(pacer.time_to_next_frame(stall), 33.3, 0.1);
  }
}

TEST(Pacer, AHostThatOversleepsALittleKeepsTheRate) {
  Pacer pacer;
  double now = 0;
  for (int frame = 0; frame < 300; ++frame) {
    ASSERT_TRUE(pacer.take_frame(now));
    now += 5;  // the frame's own work
    now += pacer.time_to_next_frame(now) + 2;
  }
  // 300 frames of 33.3 ms make 10000; if each oversleep added up, it would be 10600.
  EXPECT_NEAR(now, 10000, 3);
}

}  // namespace
}  // namespace vostrel
