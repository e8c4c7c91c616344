#include "loop/bow_pad.h"

namespace vostrel {

void release_bow_pad(Game&) {}

void grab_bow_pad(Game&) {}

void draw_aim_line(Game&) {}

}  // namespace vostrel
