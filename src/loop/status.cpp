#include "loop/status.h"

namespace vostrel {

void run_status_display(Game&) {}

}  // namespace vostrel
