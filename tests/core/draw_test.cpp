/*
 * Draws cells, boxes and lines on a small in-memory screen and checks the exact pixels that
 * changed. The fixture's sheet holds letters as opaque colours, look turns a piece of the screen
 * back into text, and touched counts changed pixels over the whole screen, which also catches
 * strays outside the piece looked at. Tests that draw twice on the same area call wipe in between.
 */
#include "core/draw.h"

#include <gmock/gmock.h>

#include <limits>

namespace vostrel {
namespace {

using Picture = std::vector<std::string>;

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kHuge = std::numeric_limits<int>::max();
constexpr Pixel kBlack = 0xFF000000;
constexpr Cell kLetters{buf_tama, 0, 0, 3, 2};

// Draws from a sheet whose pixels are letters, so that pictures can be written as text.
class Draw : public testing::Test {
 protected:
  Draw() { screen.sheets[buf_tama] = &sheet; }

  // The character sits in the lowest byte, the blue channel, under full alpha. look gets it back
  // by cutting the pixel to a char, which works only while the pixel is copied unblended.
  static Pixel letter(char name) { return kBlack | static_cast<Pixel>(name); }

  // A piece of the screen; '.' is untouched.
  Picture look(int left, int top, int width, int height) {
    Picture picture(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Pixel pixel = screen.bmp_data[(top + y) * yoko + left + x];
        picture[y] += pixel == kBlack ? '.' : static_cast<char>(pixel);
      }
    }
    return picture;
  }

  auto touched() const {
    return std::count_if(screen.bmp_data.begin(), screen.bmp_data.end(),
                         [](Pixel p) { return p != kBlack; });
  }
  // Replaces the pixels alone, so the pointer to the letter sheet set in the constructor survives.
  void wipe() { screen.bmp_data = Screen{}.bmp_data; }

  // The first three columns are kLetters, with a fully transparent hole between d and f. The
  // fourth column holds a half-transparent red for the blending test, and would show up if a draw
  // read past the cell's width.
  Image sheet{
      4,
      2,
      {letter('a'), letter('b'), letter('c'), 0x80FF0000, letter('d'), 0x00FFFFFF, letter('f'), 0}};
  Screen screen;
};

TEST_F(Draw, CopiesAndMirrorsOverTheSamePixels) {
  // The position 1.9, 1.2 lands on pixel 1, 1. The mirrored copy at 5 still covers columns 5 to 7:
  // mirroring turns the cell within its own box and doesn't move it.
  draw(screen, kLetters, 1.9, 1.2);
  draw(screen, kLetters, 5, 1, -1);
  EXPECT_EQ(look(0, 0, 9, 4), (Picture{".........", ".abc.cba.", ".d.f.f.d.", "........."}));
}

TEST_F(Draw, ClipsToTheScreenAndTheSheet) {
  draw(screen, kLetters, -1, -1);
  // A position of -0.5 goes down to -1, not to 0: c falls off the left edge and b lands in column
  // 0.
  draw(screen, kLetters, -0.5, 2, -1);
  // The cell sticks out of the sheet by one column and one row. Those parts draw nothing but keep
  // their room, so b and a appear in row 1, not row 0, and column 5 stays empty.
  draw(screen, {buf_tama, -1, -1, 3, 9}, 3, 0, -1);
  EXPECT_EQ(look(0, 0, 6, 4), (Picture{".f....", "...ba.", "ba..d.", ".d...."}));
  draw(screen, kLetters, 318, 479, -1);
  EXPECT_EQ(look(317, 478, 3, 2), (Picture{"...", ".cb"}));
  // Seven pixels from the first three draws and two from the corner. A larger count would mean
  // that a clipped column had wrapped into the next row.
  EXPECT_EQ(touched(), 9);
}

TEST_F(Draw, BlendsByAlpha) {
  boxf(screen, 0xFF0000FF, 0, 0, 3, 1);
  const Cell half_red{buf_tama, 3, 0, 1, 1};
  draw(screen, half_red, 0, 0);
  // The position is the centre here: a 1 x 1 cell at scale 2 covers columns 1 and 2 and rows 0 and
  // 1. With alpha 0x80 over blue, red becomes 0x80 and blue 0x7F.
  draw_scaled(screen, half_red, 2, 1, 2);
  EXPECT_THAT(std::span(screen.bmp_data.data(), 4),
              testing::ElementsAre(0xFF80007F, 0xFF80007F, 0xFF80007F, kBlack));
}

TEST_F(Draw, ScalesMirrorsAndTurnsAboutTheCentre) {
  draw_turned(screen, kLetters, 3, 1, 0, 2, 1);
  draw_turned(screen, kLetters, 3, 3, 0, -2, -1);
  EXPECT_EQ(look(0, 0, 7, 5), (Picture{"aabbcc.", "dd..ff.", "ff..dd.", "ccbbaa.", "......."}));
  wipe();
  // A quarter turn with a positive angle goes clockwise on the screen, so the doubled row a, b, c
  // runs down the right-hand column.
  draw_turned(screen, kLetters, 1, 3, 1.57, 2, 1);
  EXPECT_EQ(look(0, 0, 3, 7), (Picture{"da.", "da.", ".b.", ".b.", "fc.", "fc.", "..."}));
}

TEST_F(Draw, NonsenseDrawsNothing) {
  for (const double odd : {kNan, kInfinity, -kInfinity, 1e300, -1e300}) {
    draw(screen, kLetters, odd, 5);
    draw(screen, kLetters, 5, odd, -1);
    draw_turned(screen, kLetters, odd, odd, 1);
    line(screen, 0xFFFFFFFF, odd, odd, odd, odd);
    boxf(screen, 0xFFFFFFFF, odd, 0, odd, 10);
  }
  for (const double scale : {0.0, kNan, kInfinity}) draw_scaled(screen, kLetters, 5, 5, scale);
  draw_turned(screen, kLetters, 5, 5, kNan);
  // An empty cell, negative sizes, and a cell whose x + width would overflow an int.
  for (const Cell cell : {kLetters.with_width(0), kLetters.with_width(-2), kLetters.with_height(-2),
                          Cell{buf_tama, kHuge, kHuge, kHuge, kHuge}}) {
    draw(screen, cell, 5, 5, -1);
    draw_turned(screen, cell, 5, 5, 1, -3, 3);
  }
  boxf(screen, 0xFFFFFFFF, 9, 9, 3, 20);
  EXPECT_EQ(touched(), 0);
}

TEST_F(Draw, BoxesLeaveOutTheirFarEdges) {
  boxf(screen, letter('x'), -5, 1, 2, 2);
  EXPECT_EQ(look(0, 0, 3, 3), (Picture{"...", "xx.", "..."}));
  boxf(screen, 0x80FF0000, -10, -10, 400, 500);
  EXPECT_EQ(touched(), yoko * tate);
  EXPECT_EQ(screen.bmp_data.back(), 0xFF800000);
}

TEST_F(Draw, LinesTakeTheSamePixelsFromEitherEnd) {
  // In the 4 x 2 line the points at x = 1 and x = 3 lie exactly halfway between two rows and take
  // the lower one on the screen from either end. In the last case x + y stays 2, so ends a billion
  // pixels away must still give the exact diagonal.
  const struct {
    double x0, y0, x1, y1;
    Picture picture;
  } cases[] = {
      {1, 1, 1.9, 1, {"......", ".x....", "......"}},
      {0, 0, 4, 2, {"x.....", ".xx...", "...xx."}},
      {4, 2, 0, 0, {"x.....", ".xx...", "...xx."}},
      {0, 0, 5, 2, {"xx....", "..xx..", "....xx"}},
      {0, 0, 2, 4, {"x.....", ".x....", ".x...."}},
      {-1e9, 1e9 + 2, 1e9 + 2, -1e9, {"..x...", ".x....", "x....."}},
  };
  for (const auto& [x0, y0, x1, y1, picture] : cases) {
    wipe();
    // 'x' alone has zero alpha bits, and the line is still expected to show.
    line(screen, 'x', x0, y0, x1, y1);
    EXPECT_EQ(look(0, 0, 6, 3), picture);
  }
}

}  // namespace
}  // namespace vostrel
