#include "dungeon/dungeon.h"

namespace vostrel {

void build_dungeon(Game&) {}

void dungeonFunc(Game&) {}

}  // namespace vostrel
