#pragma once

#include "core/game.h"
#include "core/text.h"

// The lists of what a bow can do. A listed value that is at its cap is starred, and one that is
// above it is lowered to it in the bow itself.
namespace vostrel {

constexpr int kStatRowHeight = 13;

// A bow's name, with its level if it has any.
Text bow_title(const Bow& bow);

// Lists the equipped bow on the equip screen. Returns the rows used; name and heading are two.
int stakaki(Game& game);
// Lists its damage and speed alone, on the strengthen screen.
void list_strengths(Game& game);
// Lists the combine screen's preview, and marks where that beats the first bow.
void karikaki(Game& game);

}  // namespace vostrel
