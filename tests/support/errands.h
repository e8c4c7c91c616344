#pragma once

#include "support/headless.h"

// What a player does on the home field, by the finger alone. Each errand starts from anywhere on
// the field, with or without the machine or the map open.
namespace vostrel {

enum class Harvest { kEat, kSell };

// Walks to exactly this x, from 12 to 308.
void walk_to(Headless& host, int x);
// Presses, moves, and holds on until it no longer counts as a tap.
void drag(Headless& host, Position from, Position to);
// Taps the first line of the last frame that reads exactly so, and shows the frame that follows.
void tap_caption(Headless& host, TextView caption);

// Stands at a ripe carrot and taps one of its buttons.
void harvest(Headless& host, int carrot, Harvest use);

// Walks to the vending machine and gets to its start menu, or on to one of its screens.
void open_machine(Headless& host);
void open_screen(Headless& host, MenuPhase screen);
// These two also show the frame that follows.
void tap_back(Headless& host);
void tap_bag_place(Headless& host, int place);
// Each is the whole errand, from opening its screen. What the machine refuses is left undone.
void buy(Headless& host, int offer);
void equip(Headless& host, int place);
void choose_special_move(Headless& host, SpecialMove move);
void strengthen(Headless& host, int button);
void combine(Headless& host, int first, int second);
void sell(Headless& host, int place);

// Walks to the edge of the field and has the map open, with no card on it.
void open_map(Headless& host);
// Drags the map to a revealed stage and taps it, until its card is fully grown.
void open_card(Headless& host, int stage);
// The same, and then taps GO. The wipe to the stage has just begun.
void start_stage(Headless& host, int stage);

}  // namespace vostrel
