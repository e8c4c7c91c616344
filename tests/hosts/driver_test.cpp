/*
 * Feeds touches to a Driver that runs the real game, and checks what the game sees of them frame
 * by frame. Touches are given in pixels of the surface and come out in those of the picture: x
 * loses the margin of 100 and both are halved, so 120, 900 becomes 10, 450. Touches made between
 * two frames are kept and handed on in order, so a test has to run frames to see their effect.
 */
#include "hosts/common/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "loop/startup.h"
#include "support/fakes.h"

namespace vostrel {
namespace {

// The real game on its splash screen, twice its size, with a margin of 100 at either side.
class DriverTest : public testing::Test {
 protected:
  struct FingerDisplay final : Display {
    Finger finger;

    const Image& load_image(std::string_view name) override { return baked_sheet(name); }
    void set_quality(Quality /*quality*/) override {}
    void keep_awake() override {}
    Position pointer() override { return finger.position(); }
  };

  // The view has to be set before the first touch, and the game must have started before a test
  // begins to count frames.
  DriverTest() {
    finger.set_view(fit_view({840, 960}));
    while (!has_started(driver.game())) frame();
  }

  // Runs a frame on a 120 Hz display, and tells what the game saw of the pointer.
  std::tuple<bool, int, int> frame() {
    while (!driver.advance(now)) now += 1000.0 / 120;
    const Pointer& pointer = driver.game().pointer;
    return {pointer.leftclick, pointer.mousex, pointer.mousey};
  }
  // Both ends fall between two frames, so the game would miss the click if it saw only the latest
  // state.
  void click(Position point) {
    finger.press(1, point);
    finger.release(1, point);
  }
  // Each tap leaves a ripple.
  auto taps() const {
    const auto& effects = driver.game().efe;
    return std::count_if(effects.begin(), effects.end(),
                         [](const Actor& effect) { return effect.t_kind == kind_clickhamon; });
  }

  FingerDisplay display;
  Finger& finger = display.finger;
  FakeAudio audio;
  MemoryShelf shelf;
  FakeSystem system;
  Driver driver{display, audio, shelf, system, finger};
  double now = 0;
};

// A click takes two frames, one pressed and one released, so the second click waits until the
// third frame.
TEST_F(DriverTest, ClicksBetweenTwoFramesEachCountOnceWhereTheyFell) {
  click({120, 900});
  click({700, 940});
  EXPECT_EQ(frame(), std::tuple(true, 10, 450));
  EXPECT_EQ(frame(), std::tuple(false, 10, 450));
  EXPECT_EQ(taps(), 1);
  EXPECT_EQ(frame(), std::tuple(true, 300, 470));
  EXPECT_EQ(frame(), std::tuple(false, 300, 470));
  EXPECT_EQ(frame(), std::tuple(false, 300, 470));
  EXPECT_EQ(taps(), 2);
}

TEST_F(DriverTest, ADragBeginsAtItsPressAndIgnoresASecondFinger) {
  finger.press(1, {300, 800});
  finger.move(1, {340, 840});
  // The press is seen where it began, and the move to 340, 840 only a frame later.
  EXPECT_EQ(frame(), std::tuple(true, 100, 400));
  finger.press(2, {500, 100});
  finger.move(2, {520, 100});
  finger.release(2, {520, 100});
  finger.cancel(2);
  EXPECT_EQ(frame(), std::tuple(true, 120, 420));
  // This finger came down while the first still held the drag, so it does not take over when the
  // first one lifts.
  finger.press(3, {500, 100});
  finger.release(1, {360, 860});
  finger.move(3, {520, 100});
  EXPECT_EQ(frame(), std::tuple(false, 130, 430));
  EXPECT_EQ(frame(), std::tuple(false, 130, 430));
}

TEST_F(DriverTest, ADragRunsOnOverTheMarginAndEndsOffTheSurfaceOrInTheBackground) {
  // A press on the margin starts nothing, and does not keep the second finger from starting a
  // drag.
  finger.press(1, {50, 800});
  EXPECT_EQ(frame(), std::tuple(false, 0, 0));
  finger.press(2, {120, 800});
  frame();
  finger.move(2, {60, 800});
  EXPECT_EQ(frame(), std::tuple(true, -20, 400));
  // Leaving the surface ends the drag at (-2 - 100) / 2 = -51; coming back does not resume it.
  finger.move(2, {-2, 800});
  finger.move(2, {120, 800});
  EXPECT_EQ(frame(), std::tuple(false, -51, 400));

  finger.press(2, {120, 800});
  frame();
  driver.deactivate();
  EXPECT_EQ(frame(), std::tuple(false, 10, 400));
}

TEST_F(DriverTest, DrummingOnAFrozenScreenDoesNotPlayOnForLong) {
  for (int i = 0; i < 100; ++i) click({120, 900});
  // Eight frames have room for four clicks at most; the rest of the hundred must have been
  // dropped.
  for (int i = 0; i < 8; ++i) frame();
  EXPECT_EQ(frame(), std::tuple(false, 10, 450));
}

}  // namespace
}  // namespace vostrel
