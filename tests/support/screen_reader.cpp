#include "support/screen_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/pictures.h"

namespace vostrel {
namespace {

// A picture that is cut short, such as the last sliver of a bar, may well show nothing.
constexpr int kSmallestWholePicture = 8;

bool is_font(Sheet sheet) { return sheet <= nih2; }

bool lies_on_sheet(const Cell& cell) {
  const Image& sheet = baked_sheet(kSheetNames[cell.sheet]);
  return cell.x >= 0 && cell.y >= 0 && cell.x + cell.w <= sheet.width() &&
         cell.y + cell.h <= sheet.height();
}

bool shows_something(const Cell& cell) {
  const Image& sheet = baked_sheet(kSheetNames[cell.sheet]);
  for (int y = cell.y; y < cell.y + cell.h; ++y) {
    for (const Image::Run& run : sheet.runs(y)) {
      if (run.begin < cell.x + cell.w && run.end > cell.x) return true;
    }
  }
  return false;
}

// A wipe opens from clear and closes to clear; only its two shut pictures must cover the screen.
constexpr int kWipeShutLeft = 192;
constexpr int kWipeShutRight = 256;

bool may_be_empty(const Cell& cell) {
  // The first tenth of a tall monster to rise out of the ground is the air above its head.
  if (cell.sheet == buf_dungeon && cell.h == kSmallestWholePicture) return true;
  if (cell.sheet == buf_transion)
    return cell.x + cell.w <= kWipeShutLeft || cell.x >= kWipeShutRight;
  return std::min(cell.w, cell.h) < kSmallestWholePicture;
}

std::string describe(const Cell& cell) {
  return (testing::Message() << kSheetNames[cell.sheet] << " (" << cell.x << ", " << cell.y << ", "
                             << cell.w << ", " << cell.h << ")")
      .GetString();
}

}  // namespace

std::string to_utf8(TextView text) {
  std::string bytes;
  for (const char16_t code : text) {
    if (code >= 0x800) {
      bytes += static_cast<char>(0xE0 | code >> 12);
      bytes += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    } else if (code >= 0x80) {
      bytes += static_cast<char>(0xC0 | code >> 6);
    }
    bytes += static_cast<char>(code < 0x80 ? code : 0x80 | (code & 0x3F));
  }
  return bytes;
}

void ScreenReader::begin_frame() {
  cells.clear();
  texts.clear();
}

bool ScreenReader::shows(TextView text) const {
  return std::any_of(texts.begin(), texts.end(),
                     [&](const DrawnText& drawn) { return drawn.text.find(text) != Text::npos; });
}

bool ScreenReader::shows(const Cell& cell) const {
  return std::any_of(cells.begin(), cells.end(),
                     [&](const DrawnCell& drawn) { return drawn.cell == cell; });
}

bool ScreenReader::is_new(const Cell& cell) {
  return checked_.insert({cell.sheet, cell.x, cell.y, cell.w, cell.h}).second;
}

void ScreenReader::cell_drawn(const Cell& cell, double x, double y) {
  if (is_font(cell.sheet) || cell.w <= 0 || cell.h <= 0) return;
  cells.push_back({cell, x, y});
  if (!is_new(cell)) return;
  if (!lies_on_sheet(cell)) {
    ADD_FAILURE() << describe(cell) << " lies outside its sheet";
  } else if (!shows_something(cell) && !may_be_empty(cell)) {
    ADD_FAILURE() << describe(cell) << " is empty";
  }
}

void ScreenReader::text_drawn(TextView text, Sheet font, double x, double y) {
  texts.push_back({Text(text), font, x, y});
  // The boxed font has a ground even where it has no glyph, so its clear twin answers for it.
  const Sheet bare_font = font == buf_font12w ? buf_font12w2 : font;
  for (const char16_t code : text) {
    const Cell cell = glyph(bare_font, code);
    if (code != u' ' && code != u'　' && is_new(cell)) {
      EXPECT_TRUE(lies_on_sheet(cell) && shows_something(cell))
          << "no glyph for " << to_utf8({&code, 1}) << " in " << to_utf8(text);
    }
    EXPECT_TRUE(x >= 0 && x + cell.w <= yoko && y >= 0 && y + cell.h <= tate)
        << to_utf8(text) << " runs off the screen";
    x += cell.w;
  }
}

}  // namespace vostrel
