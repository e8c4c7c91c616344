#pragma once

#include "core/game.h"

// The two ways in which the game ends.
namespace vostrel {

// The dialog that the back key opens. The screen beneath it runs on.
void run_quit_dialog(Game& game);
// What is left after the record has been erased: a notice, and a tap to quit.
void run_erased_screen(Game& game);

}  // namespace vostrel
