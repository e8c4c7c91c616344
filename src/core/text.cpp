/*
 * Turns strings into glyph cells and draws them one by one from the screen's pen. The 8-pixel and
 * 12-pixel functions differ in font and line step and meet in write; print and print_centred set
 * the pen first, the others start where it was left. Numbers become pictures through draw_digits,
 * or strings through digits and byoudedasu.
 */
#include "core/text.h"

#include <algorithm>
#include <cmath>

#include "core/draw.h"

namespace vostrel {
namespace {

constexpr int kGlyphsPerRow = 32;
constexpr char16_t kFirstKana = 0x3040;
constexpr int kKanaRow = 4;
constexpr int kMarksRow = 10;

void write(Screen& screen, TextView text, Sheet font, int line_step) {
  const double left = screen.f_posx;
  double y = screen.f_posy;
  while (!text.empty()) {
    const TextView row = text.substr(0, text.find(u'\n'));
    if (screen.watcher != nullptr) screen.watcher->text_drawn(row, font, left, y);
    double x = left;
    for (const char16_t code : row) {
      const Cell cell = glyph(font, code);
      draw(screen, cell, x, y);
      x += cell.w;
    }
    y += line_step;
    // The last row has no line feed after it, so one more than its length would overrun the view;
    // the minimum empties it and ends the loop.
    text.remove_prefix(std::min(row.size() + 1, text.size()));
  }
}

}  // namespace

Cell glyph(Sheet font, char16_t code) {
  const bool large = font != nih && font != nih2;
  const int size = large ? kGlyphSize : 8;
  const Cell first{font, 0, 0, size, size};
  if (large && (code == u'、' || code == u'。')) return first.at(code - u'、', kMarksRow);
  // For example 'A' (65) lies in column 1 of row 2, and あ (0x3042) at index 130, column 2 of row
  // 4.
  const int index = code < kFirstKana ? code : kKanaRow * kGlyphsPerRow + code - kFirstKana;
  return first.at(index % kGlyphsPerRow, index / kGlyphsPerRow);
}

void bufmes(Screen& screen, TextView text, Sheet font) { write(screen, text, font, gyoukan); }

void mes(Screen& screen, TextView text, bool black) { bufmes(screen, text, black ? nih2 : nih); }

void wakumes(Screen& screen, TextView text) {
  // Drawing text moves the pen, so its start is kept for all nine passes; the white one comes
  // last, to lie over the black.
  const double x = std::trunc(screen.f_posx);
  const double y = std::trunc(screen.f_posy);
  constexpr int kAround[][2] = {{-1, 0},  {1, 0},  {0, -1}, {0, 1},
                                {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& [dx, dy] : kAround) {
    pos(screen, x + dx, y + dy);
    mes(screen, text, true);
  }
  pos(screen, x, y);
  mes(screen, text);
}

void kmes(Screen& screen, TextView text, TextStyle style) {
  constexpr Sheet kFonts[] = {buf_font12, buf_font12w, buf_font12w2};
  write(screen, text, kFonts[style], style == kDarkText ? 14 : 12);
}

void print(Screen& screen, TextView text, double x, double y, TextStyle style) {
  pos(screen, x, y);
  kmes(screen, text, style);
}

void print_centred(Screen& screen, TextView text, double x, double y, TextStyle style) {
  print(screen, text, x - static_cast<double>(text.size()) * kGlyphSize / 2, y, style);
}

int digit_count(std::int64_t number) {
  int count = 1;
  while ((number /= 10) > 0) ++count;
  return count;
}

double draw_digits(Screen& screen, const DigitStrip& strip, std::int64_t number, int count,
                   double x, double y) {
  // The place of the leftmost digit drawn: 1234 with a count of 3 starts at 100 and gives 2, 3, 4,
  // while 7 gives 0, 0, 7. A count above 19 would overflow it.
  std::int64_t place = 1;
  for (int i = 1; i < count; ++i) place *= 10;
  for (; place > 0; place /= 10) {
    const auto digit = static_cast<int>(number / place % 10);
    draw(screen, strip.zero.moved(digit * strip.pitch, 0), x, y);
    x += strip.advance;
  }
  return x;
}

Text digits(std::int64_t number) {
  const std::string narrow = std::to_string(number);
  return {narrow.begin(), narrow.end()};
}

Text byoudedasu(std::int64_t ms) {
  if (ms == 0) return u"0.000";
  // 1059 ms leaves 59, cut to 5 hundredths; the zero put before it makes 1.05 rather than 1.5.
  const std::int64_t hundredths = ms % 1000 / 10;
  return digits(ms / 1000) + (hundredths < 10 ? u".0" : u".") + digits(hundredths);
}

}  // namespace vostrel
