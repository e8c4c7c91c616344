#include "loop/control_panel.h"

namespace vostrel {

void read_move_buttons(Game&) {}

void run_control_panel(Game&) {}

}  // namespace vostrel
