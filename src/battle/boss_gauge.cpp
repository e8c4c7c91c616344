#include "battle/boss_gauge.h"

namespace vostrel {

void bossgauge(Game&, int, int) {}

}  // namespace vostrel
