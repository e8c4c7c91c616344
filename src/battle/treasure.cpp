#include "battle/treasure.h"

namespace vostrel {

void takara(Game&, const Actor&) {}

}  // namespace vostrel
