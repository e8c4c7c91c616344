#include "battle/rabbit.h"

namespace vostrel {

void jikidisp(Game&) {}

}  // namespace vostrel
