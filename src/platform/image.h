#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vostrel {

// 0xAARRGGBB, not premultiplied.
using Pixel = std::uint32_t;

// A loaded picture. It also knows where each row has anything to show, so that drawing can skip
// the clear stretches and copy the opaque ones without blending.
class Image {
 public:
  // Columns [begin, end) of a row: all opaque, or all translucent.
  struct Run {
    int begin;
    int end;
    bool opaque;
  };

  // `pixels` holds width x height values, row by row.
  Image(int width, int height, std::vector<Pixel> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  const Pixel* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * width_; }
  // The row's runs, left to right.
  std::span<const Run> runs(int y) const {
    return {runs_.data() + first_run_[y], runs_.data() + first_run_[y + 1]};
  }

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
  std::vector<Run> runs_;
  std::vector<std::size_t> first_run_;
};

}  // namespace vostrel
