#include "battle/projectiles.h"

namespace vostrel {

void tamadisp(Game&) {}

}  // namespace vostrel
