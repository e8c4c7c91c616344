#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio.h"
#include "platform/image.h"
#include "platform/store.h"

namespace vostrel {

// How the picture is enlarged: in sharp pixels, or smoothed.
enum class Quality { kLow, kHigh };

struct Position {
  double x = 0;
  double y = 0;
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The surface that shows the picture and feels the finger.
class Display {
 public:
  virtual ~Display() = default;

  // A packaged picture, which lives as long as the host. A host that cannot supply it does not
  // return: it names the asset and ends the application.
  virtual const Image& load_image(std::string_view name) = 0;
  virtual void set_quality(Quality quality) = 0;
  virtual void keep_awake() = 0;
  // Where the pointer is, or last was, in the picture's own pixels.
  virtual Position pointer() = 0;
};

// Clocks, chance and the way out.
class System {
 public:
  virtual ~System() = default;

  // Counts from any moment, and never runs backward.
  virtual std::int64_t milliseconds() = 0;
  virtual TimeOfDay local_time() = 0;
  // Uniform in [0, 1).
  virtual double random() = 0;
  virtual void open_url(std::string_view url) = 0;
  // Ends the application in good order, once the current frame is done.
  virtual void exit() = 0;
};

// Everything that the game asks of the machine it runs on.
struct Platform {
  Display& display;
  Audio& audio;
  Store& store;
  System& system;
};

}  // namespace vostrel
