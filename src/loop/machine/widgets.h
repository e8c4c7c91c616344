#pragma once

#include "core/game.h"
#include "core/text.h"

// What the vending machine's screens are made of. Every place is measured from the corner of the
// panel. A button draws itself, and returns whether it has taken the frame's tap.
namespace vostrel {

constexpr int menux = 16;  // the panel's corner on the screen
constexpr int menuy = 48;

void panel_draw(Game& game, const Cell& cell, double x, double y);
void panel_print(Game& game, TextView text, double x, double y);
void panel_title(Game& game, TextView text);
// Whether a square the size of an icon takes the tap.
bool square_tapped(Game& game, Position at);

constexpr Cell kWideButton{buf_gamen, 464, 480, 112, 48};
constexpr Cell kWideButtonFace = kWideButton.with_width(104);  // the part that takes a tap

// Wide buttons stand in two columns; this is the place of the n-th.
Position wide_button_place(int n, int top = 36);
// The caption may have two lines.
bool wide_button(Game& game, TextView caption, Position at, const Cell& picture = kWideButton);
void draw_wide_button(Game& game, TextView caption, Position at, const Cell& picture = kWideButton);

bool small_button(Game& game, TextView caption, Position at);
void draw_greyed_small_button(Game& game, TextView caption, Position at);

// The back button as it is, and with the sound of going back a step.
bool silent_back_button(Game& game);
bool back_button(Game& game);
// The back button of a screen that has no steps.
void offer_way_to_menu(Game& game);
// The back button of a screen with steps, which leads from its first step to the menu and from any
// other back to the first.
template <typename Step>
void offer_way_back(Game& game, Step& step, Step first) {
  if (step == first) {
    offer_way_to_menu(game);
  } else if (back_button(game)) {
    step = first;
  }
}

// How a place of the bag is picked out. These are in the order of their pictures.
enum Highlight { kPlainPlace, kEquippedPlace, kEmptyPlace, kPickedPlace };

// The bag is a grid of two rows.
Position bag_place(int place, int top);
// Draws a place with its bow, if it has one, and the equipped bow's marker.
void draw_bag_place(Game& game, int place, Position at, Highlight highlight);
// The same in the grid of the equip and sell screens, where the equipped bow stands out and its
// marker moves. Returns where the place is.
Position show_bag_place(Game& game, int place);

}  // namespace vostrel
