/*
 * Turns places on the panel into places on the screen, and pairs the drawing of buttons with the
 * test for a tap. panel_draw, panel_print and tapped add the panel's corner, whereas the back
 * button already has screen coordinates. The bag functions lay square, bow and marker over each
 * other in that order, and show_bag_place also moves the marker's animation on.
 */
#include "loop/machine/widgets.h"

#include <algorithm>

#include "core/bows.h"
#include "core/draw.h"
#include "core/input.h"
#include "core/sound.h"
#include "loop/machine/machine.h"

namespace vostrel {
namespace {

constexpr Cell kSquare{buf_gamen, 0, 704, chip, chip};  // by Highlight
constexpr Cell kEquippedMarker{buf_gamen, 128, 592, chip, chip};
constexpr Cell kBackPicture{buf_gamen, 592, 592, 40, 64};

// The picture gives only the size of the area here. Nothing is drawn.
bool tapped(Game& game, const Cell& picture, Position at) {
  const double x = menux + at.x;
  const double y = menuy + at.y;
  return airbutton(game, {x, y, x + picture.w, y + picture.h});
}

void draw_small_button(Game& game, TextView caption, Position at, Highlight look) {
  // Without a line feed find() returns npos, which min() turns into the full length. So first_line
  // counts the glyphs to centre by, and equals the caption's size exactly when there is one line.
  const std::size_t first_line = std::min(caption.find(u'\n'), caption.size());
  const double width = static_cast<double>(first_line) * kGlyphSize;
  panel_draw(game, kSquare.frame(look), at.x, at.y);
  panel_print(game, caption, at.x + (chip - width) / 2,
              at.y + (first_line == caption.size() ? 18 : 12));
}

}  // namespace

void panel_draw(Game& game, const Cell& cell, double x, double y) {
  draw(game.screen, cell, menux + x, menuy + y);
}

void panel_print(Game& game, TextView text, double x, double y) {
  print(game.screen, text, menux + x, menuy + y);
}

void panel_title(Game& game, TextView text) { panel_print(game, text, 6, 6); }

bool square_tapped(Game& game, Position at) { return tapped(game, kSquare, at); }

Position wide_button_place(int n, int top) {
  // Filled row by row: n = 3 is row 1 in the right column, at (128, 86) with the usual top of 36.
  const int row = n / 2;
  return {16.0 + 112 * (n % 2), top + 50.0 * row};
}

bool wide_button(Game& game, TextView caption, Position at, const Cell& picture) {
  draw_wide_button(game, caption, at, picture);
  // The tap area is the face whichever picture was passed in, so another picture does not change
  // where the button reacts.
  return tapped(game, kWideButtonFace, at);
}

void draw_wide_button(Game& game, TextView caption, Position at, const Cell& picture) {
  panel_draw(game, picture, at.x, at.y);
  const auto print_line = [&](TextView line, int down) {
    // 52 is half the face's width of 104. print_centred takes screen coordinates, so the panel's
    // corner is added here.
    print_centred(game.screen, line, menux + at.x + 52, menuy + at.y + down);
  };
  if (const std::size_t feed = caption.find(u'\n'); feed == TextView::npos) {
    print_line(caption, 19);
  } else {
    print_line(caption.substr(0, feed), 10);
    print_line(caption.substr(feed + 1), 26);
  }
}

bool small_button(Game& game, TextView caption, Position at) {
  draw_small_button(game, caption, at, kPlainPlace);
  return square_tapped(game, at);
}

void draw_greyed_small_button(Game& game, TextView caption, Position at) {
  draw_small_button(game, caption, at, kEmptyPlace);
}

bool silent_back_button(Game& game) {
  // Only the picture bobs. The area that takes the tap stays still.
  draw(game.screen, kBackPicture, kBackButton.left, kBackButton.top + game.home.bob());
  return airbutton(game, kBackButton);
}

bool back_button(Game& game) {
  if (!silent_back_button(game)) return false;
  play(game, se_jihanki2);
  return true;
}

void offer_way_to_menu(Game& game) {
  if (back_button(game)) game.machine.menuphase = menuphase_start;
}

Position bag_place(int place, int top) {
  // Four places to a row: place 5 is row 1, column 1, at (72, top + 48).
  const int row = place / 4;
  return {16.0 + 56 * (place % 4), top + 48.0 * row};
}

void draw_bag_place(Game& game, int place, Position at, Highlight highlight) {
  const Bow& bow = game.s.yumi[place];
  // An empty place looks empty whatever highlight the caller asks for.
  panel_draw(game, kSquare.frame(is_empty(bow) ? kEmptyPlace : highlight), at.x, at.y);
  if (!is_empty(bow)) panel_draw(game, bow_icon(bow[yumi_kind]), at.x, at.y);
  if (place == game.s.jequip) {
    panel_draw(game, kEquippedMarker.frame(game.machine.menuani), at.x, at.y);
  }
}

Position show_bag_place(Game& game, int place) {
  const Position at = bag_place(place, 20);
  const bool equipped = place == game.s.jequip;
  draw_bag_place(game, place, at, equipped ? kEquippedPlace : kPlainPlace);
  // Stepped only at the equipped place, so a pass over the whole bag moves the marker on by one
  // picture, not by one for each place.
  if (equipped) game.machine.menuani = (game.machine.menuani + 1) % 4;
  return at;
}

}  // namespace vostrel
