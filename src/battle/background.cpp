#include "battle/background.h"

namespace vostrel {

void bgdisp(Game&) {}

void bgreset(Game&) {}

}  // namespace vostrel
