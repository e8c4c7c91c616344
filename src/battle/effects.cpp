#include "battle/effects.h"

namespace vostrel {

void efedisp(Game&) {}

}  // namespace vostrel
