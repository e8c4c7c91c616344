#pragma once

#include "platform/platform.h"

namespace vostrel {

struct Size {
  int width = 0;
  int height = 0;
};

// Where the picture lies on a window or a page, in the device's own pixels.
struct View {
  Size surface;
  int left = 0;
  int top = 0;
  Size picture;

  bool on_surface(Position point) const;
  bool on_picture(Position point) const;
  Position to_picture(Position point) const;
};

// The picture as large as it goes without losing its shape, centred.
View fit_view(Size surface);
// The largest whole multiple of the picture that fits the room; the picture itself if none does.
Size largest_whole_multiple(Size room);

}  // namespace vostrel
