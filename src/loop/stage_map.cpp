#include "loop/stage_map.h"

namespace vostrel {

void run_stage_map(Game&) {}

void run_stage_card(Game&) {}

}  // namespace vostrel
