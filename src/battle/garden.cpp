#include "battle/garden.h"

namespace vostrel {

void ninjindraw(Game&) {}

}  // namespace vostrel
