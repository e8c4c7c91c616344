#include "enemies/enemies.h"

namespace vostrel {

void tekidisp(Game&) {}

}  // namespace vostrel
