#include "scenes/player.h"

namespace vostrel {

void rewind_scene(Game&) {}

void moviedisp(Game&) {}

}  // namespace vostrel
