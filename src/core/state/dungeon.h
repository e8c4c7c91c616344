#pragma once

namespace vostrel {

enum DungeonPhase {
  dungephase_reset,  // entering
  dungephase_map,    // exploring
  dungephase_shop,
  dungephase_item,
  dungephase_waza,  // the skill menu
  dungephase_battle,
  dungephase_event,
};

struct Dungeon {
  DungeonPhase dungephase = dungephase_reset;
  int dungemap = 0;  // the floor that the party is on
};

}  // namespace vostrel
