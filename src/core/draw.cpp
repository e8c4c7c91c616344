/*
 * Draws cells, boxes and lines into the screen's pixel array. pos stores the pen, which gcopy and
 * grotate then read, so it has to be set before them. Cells and boxes are clipped to the screen
 * before their loops start, so the loops index pixels without further checks, while line tests its
 * second coordinate at each step. Pixels that are not fully opaque go through blend, which takes
 * what lies under them as opaque and leaves it so.
 */
#include "core/draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Pixel kOpaque = 0xFF000000;

// A stretch [begin, end) of columns or rows.
struct Span {
  int begin;
  int end;

  bool empty() const { return begin >= end; }
};

// The whole pixels of [begin, end) that lie within [0, limit).
Span clip(double begin, double end, int limit) {
  // cut turns NaN into 0, so without this test a NaN begin with a good end would give a stretch
  // that starts at 0 instead of an empty one.
  if (std::isnan(begin) || std::isnan(end)) return {0, 0};
  return {std::clamp(cut(begin), 0, limit), std::clamp(cut(end), 0, limit)};
}

Pixel* screen_row(Screen& screen, int y) {
  return screen.bmp_data.data() + std::ptrdiff_t{y} * yoko;
}

// Source over an opaque pixel, rounded to the nearest; red and blue are mixed in one go.
Pixel blend(Pixel source, Pixel under) {
  const Pixel alpha = source >> 24;
  const auto mix = [alpha](Pixel a, Pixel b) {
    // Two channels lie 16 bits apart. Each sum is at most 255 * 255 + 128, so it never carries
    // into its neighbour.
    const Pixel sum = (a & 0xFF00FF) * alpha + (b & 0xFF00FF) * (255 - alpha) + 0x800080;
    // Adding the high byte and shifting by 8 divides by 255. For alpha 128, 200 over 100 gives
    // 38428, then 38428 + 150 = 38578, and the result is 150.
    return ((sum + ((sum >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
  };
  // The second mix handles green along with the alpha byte, whose result kOpaque then overwrites.
  return kOpaque | mix(source, under) | mix(source >> 8, under >> 8) << 8;
}

void put(Pixel source, Pixel& target) {
  if (source >= kOpaque) {
    target = source;
  } else if (source >> 24 != 0) {
    target = blend(source, target);
  }
}

// Draws `columns` of one sheet row. Column c lands on target[origin + c], or mirrored on
// target[origin - c].
void copy_row(const Image& sheet, int y, Span columns, Pixel* target, int origin, bool mirrored) {
  const Pixel* source = sheet.row(y);
  const auto runs = sheet.runs(y);
  // The binary search needs the runs in ascending order. It finds the first run that ends beyond
  // the left edge, and columns outside every run are never touched.
  auto run = std::partition_point(runs.begin(), runs.end(),
                                  [&](const Image::Run& r) { return r.end <= columns.begin; });
  for (; run != runs.end() && run->begin < columns.end; ++run) {
    const int begin = std::max(run->begin, columns.begin);
    const int end = std::min(run->end, columns.end);
    if (!run->opaque) {
      for (int c = begin; c < end; ++c) put(source[c], target[mirrored ? origin - c : origin + c]);
    } else if (mirrored) {
      // The last source column lands furthest left, so that is where the copy starts. With origin
      // 10, columns 2 to 4 land on 8, 7 and 6, and 10 - 5 + 1 = 6.
      std::reverse_copy(source + begin, source + end, target + (origin - end + 1));
    } else {
      std::memcpy(target + (origin + begin), source + begin, sizeof(Pixel) * (end - begin));
    }
  }
}

// One direction of a scaled cell: which sheet column (or row) lies how far from its centre.
class Axis {
 public:
  // The scale must not be 0, which grotate rules out. A negative scale makes shrink_ negative and
  // so mirrors the cell along this axis.
  Axis(int start, int size, int sheet_size, double scale)
      : centre_(start + size / 2.0),
        shrink_(1 / scale),
        on_sheet_(clip(start, static_cast<double>(start) + size, sheet_size)) {}

  // -1 beyond the cell or the sheet.
  int sample(double distance) const {
    // A cell from 48 to 96 has its centre at 72. At scale 2, a pixel 10 to the right of the pen
    // shows column 77.
    const double at = centre_ + distance * shrink_;
    // The range is tested before the cast, so the cast only sees values from 0 up to the sheet's
    // size and rounds them down.
    return at >= on_sheet_.begin && at < on_sheet_.end ? static_cast<int>(at) : -1;
  }

 private:
  double centre_;
  double shrink_;
  Span on_sheet_;
};

// Where a scaled cell lies on the screen. Each screen pixel shows what lies under its middle.
struct Placement {
  const Image& sheet;
  Axis across;
  Axis down;
  double x;
  double y;
  Span columns;
  Span rows;
};

void draw_upright(Screen& screen, const Placement& cell) {
  // Without a turn the sheet column depends on x alone, so it is looked up once here and used
  // again for every row.
  std::array<int, yoko> sheet_columns{};
  for (int x = cell.columns.begin; x < cell.columns.end; ++x) {
    sheet_columns[x] = cell.across.sample(x + 0.5 - cell.x);
  }
  for (int y = cell.rows.begin; y < cell.rows.end; ++y) {
    const int v = cell.down.sample(y + 0.5 - cell.y);
    if (v < 0) continue;
    const Pixel* source = cell.sheet.row(v);
    Pixel* target = screen_row(screen, y);
    for (int x = cell.columns.begin; x < cell.columns.end; ++x) {
      if (sheet_columns[x] >= 0) put(source[sheet_columns[x]], target[x]);
    }
  }
}

void draw_tilted(Screen& screen, const Placement& cell, double cosine, double sine) {
  for (int y = cell.rows.begin; y < cell.rows.end; ++y) {
    const double dy = y + 0.5 - cell.y;
    Pixel* target = screen_row(screen, y);
    for (int x = cell.columns.begin; x < cell.columns.end; ++x) {
      const double dx = x + 0.5 - cell.x;
      // The screen offset is turned back by the angle to find its place on the sheet, so an
      // enlarged or turned cell has no holes. At a quarter turn, a pixel 10 below the pen shows
      // what lies 10 to the right of the cell's centre.
      const int u = cell.across.sample(dx * cosine + dy * sine);
      if (u < 0) continue;
      const int v = cell.down.sample(dy * cosine - dx * sine);
      if (v >= 0) put(cell.sheet.row(v)[u], target[x]);
    }
  }
}

void tell_watcher(const Screen& screen, const Cell& cell) {
  if (screen.watcher != nullptr) screen.watcher->cell_drawn(cell, screen.f_posx, screen.f_posy);
}

}  // namespace

void pos(Screen& screen, double x, double y) {
  screen.f_posx = x;
  screen.f_posy = y;
}

void gcopy(Screen& screen, const Cell& cell, int reverse) {
  // The watcher is told before any clipping, so it also hears of cells that end up off the screen.
  tell_watcher(screen, cell);
  const Image& sheet = *screen.sheets[cell.sheet];
  const double x = std::floor(screen.f_posx);
  const double y = std::floor(screen.f_posy);
  const Span across = clip(x, x + cell.w, yoko);
  const Span down = clip(y, y + cell.h, tate);
  if (across.empty() || down.empty()) return;

  const bool mirrored = reverse < 0;
  // The screen x of sheet column 0, or when mirrored the sum of a column and its screen x. With x
  // = -10 and a 48-wide cell at column 96, that is -106, or 133 mirrored.
  const double origin = mirrored ? x + cell.x + cell.w - 1 : x - cell.x;
  // The lowest sheet column that is visible. In the same example screen columns 0 to 37 show sheet
  // columns 106 to 143, or 133 down to 96 when mirrored.
  const double first = mirrored ? origin - (across.end - 1) : across.begin - origin;
  const Span columns = clip(first, first + (across.end - across.begin), sheet.width());
  const double drop = y - cell.y;
  const Span rows = clip(down.begin - drop, down.end - drop, sheet.height());
  if (columns.empty() || rows.empty()) return;
  const int column_origin = cut(origin);
  const int row_origin = cut(drop);
  for (int row = rows.begin; row < rows.end; ++row) {
    copy_row(sheet, row, columns, screen_row(screen, row_origin + row), column_origin, mirrored);
  }
}

void grotate(Screen& screen, const Cell& cell, double angle, double scalex, double scaley) {
  tell_watcher(screen, cell);
  const double x = std::floor(screen.f_posx);
  const double y = std::floor(screen.f_posy);
  // One infinite or NaN term makes the whole sum non-finite, so a single test covers them all. A
  // zero scale has to stop here because Axis divides by it.
  if (scalex == 0 || scaley == 0 || !std::isfinite(x + y + angle + scalex + scaley)) return;

  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  const double half_w = std::abs(cell.w * scalex) / 2;
  const double half_h = std::abs(cell.h * scaley) / 2;
  // Half the width and height of the upright box around the turned cell. A 48 by 48 cell turned by
  // an eighth reaches about 34 pixels each way.
  const double reach_x = half_w * std::abs(cosine) + half_h * std::abs(sine);
  const double reach_y = half_w * std::abs(sine) + half_h * std::abs(cosine);
  const Image& sheet = *screen.sheets[cell.sheet];
  // The extra 1 makes up for clip cutting the exclusive end down to a whole pixel. Pixels that
  // this adds beyond the cell are refused by Axis::sample.
  const Placement placement{
      sheet, {cell.x, cell.w, sheet.width(), scalex},  {cell.y, cell.h, sheet.height(), scaley}, x,
      y,     clip(x - reach_x, x + reach_x + 1, yoko), clip(y - reach_y, y + reach_y + 1, tate)};
  if (angle == 0) {
    draw_upright(screen, placement);
  } else {
    draw_tilted(screen, placement, cosine, sine);
  }
}

void boxf(Screen& screen, Pixel colour, double left, double top, double right, double bottom) {
  const Span across = clip(left, right, yoko);
  const Span down = clip(top, bottom, tate);
  for (int y = down.begin; y < down.end; ++y) {
    Pixel* target = screen_row(screen, y);
    // The colour's own alpha sets the strength, and at alpha 0 the box changes nothing.
    for (int x = across.begin; x < across.end; ++x) target[x] = blend(colour, target[x]);
  }
}

void line(Screen& screen, Pixel colour, double x0, double y0, double x1, double y1) {
  if (!std::isfinite(x0 + y0 + x1 + y1)) return;
  for (double* end : {&x0, &y0, &x1, &y1}) *end = std::trunc(*end);
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  // A steep line swaps its axes so that the loop steps along the longer one and leaves no gaps.
  // From here on x is a row and y a column, hence the swapped limits below.
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  // Each step's rise is worked out afresh, so the part off the screen costs nothing.
  const double dx = std::max(x1 - x0, 1.0);
  const Span along = clip(x0, x1 + 1, steep ? tate : yoko);
  for (int x = along.begin; x < along.end; ++x) {
    // Half a step is added to round to the nearest. From (0, 0) to (4, 2) the rises are 0, 1, 1,
    // 2, 2.
    const double rise = std::floor((0.5 * dx + (x - x0) * std::abs(y1 - y0)) / dx);
    const int y = cut(y0 < y1 ? y0 + rise : y0 - rise);
    if (y < 0 || y >= (steep ? yoko : tate)) continue;
    (steep ? screen_row(screen, x)[y] : screen_row(screen, y)[x]) = kOpaque | colour;
  }
}

}  // namespace vostrel
