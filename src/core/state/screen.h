#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/sheets.h"
#include "platform/image.h"

namespace vostrel {

// Is told of everything that is drawn, so that tests can read the screen.
class DrawWatcher {
 public:
  virtual ~DrawWatcher() = default;

  // (x, y) is the pen: the corner of a copied cell, the centre of a turned one.
  virtual void cell_drawn(const Cell& cell, double x, double y) = 0;
  // One line of a text, from its top-left corner.
  virtual void text_drawn(std::u16string_view text, Sheet font, double x, double y) = 0;
};

struct Screen {
  // The picture, row by row. It is always opaque, and nothing clears it between frames.
  std::vector<Pixel> bmp_data = std::vector<Pixel>(std::size_t{yoko} * tate, 0xFF000000);
  double f_posx = 0;  // the pen
  double f_posy = 0;
  std::array<const Image*, kSheetCount> sheets{};  // loaded during start-up
  DrawWatcher* watcher = nullptr;
};

}  // namespace vostrel
