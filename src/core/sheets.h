#pragma once

#include <array>
#include <string_view>

namespace vostrel {

// The packaged sprite sheets.
enum Sheet {
  buf_font12,    // 12-pixel font, dark
  buf_font12w,   // 12-pixel font, light on a dark cell
  buf_font12w2,  // 12-pixel font, light
  nih,           // 8-pixel font, white
  nih2,          // 8-pixel font, black
  buf_rabbit,
  buf_gamen,  // control panel, menus and hints
  buf_tama,   // projectiles and effects
  buf_yumi,   // bows
  buf_teki,   // ordinary enemies
  buf_boss,
  buf_ninjin,      // carrots
  buf_hissatu,     // special moves
  buf_naganinjin,  // long carrots
  buf_stageselect,
  buf_haikei,  // backgrounds
  buf_boxf,    // flat fills
  buf_transion,
  buf_movie,  // story panels
  buf_title,
  buf_dungeon,
  buf_special,  // staff roll
  kSheetCount
};

constexpr std::array<std::string_view, kSheetCount> kSheetNames{
    "Font12",   "Font12w",    "Font12w2",    "Fontwhite", "Fontblack", "Rabbit",
    "Gamen",    "Tama",       "Yumi",        "Teki",      "Boss",      "Ninjin",
    "Hissatu",  "Naganinjin", "Stageselect", "Haikei",    "Boxf",      "Transion",
    "Moviepic", "Title",      "Dungeon",     "Special"};

// A rectangle of a sheet: one picture.
struct Cell {
  Sheet sheet{};
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  // The cell that lies so many cells to the right and down.
  constexpr Cell at(int column, int row) const { return moved(column * w, row * h); }
  // Picture n of a strip that runs to the right.
  constexpr Cell frame(int n) const { return at(n, 0); }
  // The cell that lies so many pixels to the right and down.
  constexpr Cell moved(int dx, int dy) const { return {sheet, x + dx, y + dy, w, h}; }
  // The left part, or the top part, of the cell.
  constexpr Cell with_width(int width) const { return {sheet, x, y, width, h}; }
  constexpr Cell with_height(int height) const { return {sheet, x, y, w, height}; }

  bool operator==(const Cell&) const = default;
};

constexpr Cell kBlackScreen{buf_boxf, 0, 0, 320, 480};
constexpr Cell kWhiteScreen{buf_boxf, 320, 0, 320, 480};

}  // namespace vostrel
