#pragma once

#include "core/constants.h"
#include "core/sheets.h"

// The pictures that more than one part of the story uses.
namespace vostrel {

constexpr Cell kStars{buf_haikei, 0, 672, 320, 240};
constexpr Cell kKingsHall{buf_haikei, 320, 672, 320, 240};
constexpr Cell kMoon{buf_movie, 784, 192, 64, 64};
constexpr Cell kNewWorld{buf_movie, 864, 176, 96, 96};
constexpr Cell kUfo{buf_teki, 0, 0, chip, chip};
constexpr Cell kWalking{buf_rabbit, 0, 48, chip, chip};
constexpr Cell kResoluteFace{buf_rabbit, 96, 0, chip, chip};  // goes over it

}  // namespace vostrel
