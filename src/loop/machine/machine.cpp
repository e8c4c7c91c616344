#include "loop/machine/machine.h"

namespace vostrel {

void run_machine(Game&) {}

}  // namespace vostrel
