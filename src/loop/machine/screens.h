#pragma once

#include "core/game.h"

// One frame of each screen that the start menu leads to. The panel has been drawn already.
namespace vostrel {

void run_equip_screen(Game& game);
void run_special_move_screen(Game& game);
void run_buy_screen(Game& game);
void run_sell_screen(Game& game);
void run_strengthen_screen(Game& game);
void run_combine_screen(Game& game);
void run_encyclopedia(Game& game);
void run_options(Game& game);

}  // namespace vostrel
