#pragma once

#include <gtest/gtest.h>

#include "dungeon/floors.h"
#include "dungeon/party.h"
#include "support/explorer.h"

namespace vostrel {

// A party that has just entered the first dungeon, and can be put anywhere.
class Underground : public testing::Test {
 protected:
  Underground() {
    Save record = started_save();
    record.jhpmax = 1000;
    host.start_at_home(record);
    host.jump_to_stage(12);
    read_event(host);
  }

  void press(Position key) { tap(host, key); }

  void go(int floor, Spot spot, Compass facing = kEast) {
    dungeon.dungephase = dungephase_map;
    dungeon.dungemap = floor;
    dungeon.dunger = facing;
    dungeon.dungeenc = 0;
    place_party(dungeon, spot);
    host.step();
  }

  void recruit_both() { save.dbnakamaflg = {false, true, true}; }

  // Loads the dice: each pair is the number to come, and how many sides its roll has.
  void rolls(std::initializer_list<std::pair<int, int>> numbers) {
    for (const auto& [number, sides] : numbers) {
      host.system.next_randoms.push_back((number + 0.5) / sides);
    }
  }

  Headless host;
  Game& game = host.game();
  Save& save = game.s;
  Dungeon& dungeon = game.dungeon;
  Companion& moru = save.dbnakama[kMoru];
  Companion& doryu = save.dbnakama[kDoryu];
};

}  // namespace vostrel
