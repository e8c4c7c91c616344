#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/text.h"

namespace vostrel {

std::string to_utf8(TextView text);

// Notes what a frame draws, and fails the running test when that is a cell that lies off its sheet
// or is empty, a character without a glyph, or a line of text that runs off the screen.
class ScreenReader final : public DrawWatcher {
 public:
  struct DrawnCell {
    Cell cell;
    double x;
    double y;
  };
  struct DrawnText {
    Text text;
    Sheet font;
    double x;
    double y;
  };

  // Of the last frame, in the order drawn. Glyphs count as text, not as cells.
  std::vector<DrawnCell> cells;
  std::vector<DrawnText> texts;

  void begin_frame();
  // Whether a line of text in the last frame contains this.
  bool shows(TextView text) const;
  bool shows(const Cell& cell) const;

  void cell_drawn(const Cell& cell, double x, double y) override;
  void text_drawn(TextView text, Sheet font, double x, double y) override;

 private:
  bool is_new(const Cell& cell);

  std::set<std::array<int, 5>> checked_;
};

}  // namespace vostrel
