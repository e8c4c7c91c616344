#pragma once

#include "core/state/screen.h"

// The only ways in which pixels reach the screen. Fractions of a position are rounded down.
// Whatever lies off the screen or off its sheet, or is not finite, is not drawn.
namespace vostrel {

// Sets the pen.
void pos(Screen& screen, double x, double y);
// Copies a cell with its top-left corner at the pen; mirrored when `reverse` is negative.
void gcopy(Screen& screen, const Cell& cell, int reverse = 1);
// Draws a cell centred on the pen, scaled and then turned clockwise.
void grotate(Screen& screen, const Cell& cell, double angle, double scalex = 1, double scaley = 1);
// Blends a colour over a box whose right and bottom edges are exclusive.
void boxf(Screen& screen, Pixel colour, double left, double top, double right, double bottom);
// Sets the pixels of a line, both ends included, without blending.
void line(Screen& screen, Pixel colour, double x0, double y0, double x1, double y1);

// pos and gcopy in one.
inline void draw(Screen& screen, const Cell& cell, double x, double y, int reverse = 1) {
  pos(screen, x, y);
  gcopy(screen, cell, reverse);
}

// pos and grotate in one.
inline void draw_turned(Screen& screen, const Cell& cell, double x, double y, double angle,
                        double scalex = 1, double scaley = 1) {
  pos(screen, x, y);
  grotate(screen, cell, angle, scalex, scaley);
}

// Draws a cell upright, centred on (x, y) and scaled alike in both directions.
inline void draw_scaled(Screen& screen, const Cell& cell, double x, double y, double scale) {
  draw_turned(screen, cell, x, y, 0, scale, scale);
}

}  // namespace vostrel
