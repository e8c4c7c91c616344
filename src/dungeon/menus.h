#pragma once

#include <optional>

#include "core/input.h"

// The panels that open under the view.
namespace vostrel {

constexpr Area kMenuCloseBar{8, 441, 312, 473};

// The item panel, which the store and the battle use too, and the item tapped on it.
void itemDraw(Game& game);
std::optional<int> tapped_item(Game& game);

// One frame of the item menu, of the store and of the companions' skill menu.
void dungeonItem(Game& game);
void dungeonShop(Game& game);
void dungeonWaza(Game& game);

}  // namespace vostrel
