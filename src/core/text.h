#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/screen.h"

// Text is drawn from the pen, and leaves the pen on the corner of its last glyph. A line feed
// returns to the starting x; nothing wraps by itself.
namespace vostrel {

using Text = std::u16string;
using TextView = std::u16string_view;

constexpr int gyoukan = 10;     // line step of the 8-pixel text
constexpr int kGlyphSize = 12;  // of the large text

// The colourings of the 12-pixel font.
enum TextStyle {
  kDarkText,   // for the light menu panels; lines are 14 apart
  kBoxedText,  // light on a dark cell, for banners; lines are 12 apart
  kLightText,  // for black grounds; lines are 12 apart
};

// Pictures of the digits 0 to 9, side by side on a sheet.
struct DigitStrip {
  Cell zero;
  int pitch;    // how far apart they lie on the sheet
  int advance;  // and on the screen
};

// The picture of a character in a font. It lies off the sheet when the font has none.
Cell glyph(Sheet font, char16_t code);

// 8-pixel text in a given font, in white or black, and in white with a black outline.
void bufmes(Screen& screen, TextView text, Sheet font);
void mes(Screen& screen, TextView text, bool black = false);
void wakumes(Screen& screen, TextView text);
// 12-pixel text.
void kmes(Screen& screen, TextView text, TextStyle style = kDarkText);

// pos and kmes in one.
void print(Screen& screen, TextView text, double x, double y, TextStyle style = kDarkText);
// Prints one line with its middle at x.
void print_centred(Screen& screen, TextView text, double x, double y, TextStyle style = kDarkText);

// How many digits a number that is not negative has.
int digit_count(std::int64_t number);
// Draws its last `count` digits from a strip that begins with the picture of 0, and returns the x
// that follows them. Unlike text, this allocates nothing.
double draw_digits(Screen& screen, const DigitStrip& strip, std::int64_t number, int count,
                   double x, double y);

// A whole number in decimal.
Text digits(std::int64_t number);
// Milliseconds as seconds with two decimals, cut and not rounded.
Text byoudedasu(std::int64_t ms);

}  // namespace vostrel
