#pragma once

#include "core/game.h"

namespace vostrel {

// The arrival: refills the rabbit, restocks the machine and writes the record.
void enter_home(Game& game);
// One frame of the home field, with the garden and the vending machine.
void run_home(Game& game);
// Follows the taps on the carrots that switch the debug mode.
void read_debug_code(Game& game);

}  // namespace vostrel
