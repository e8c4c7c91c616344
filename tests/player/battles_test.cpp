#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/enemy_kinds.h"
#include "battle/stage_scripts.h"
#include "core/bows.h"
#include "player/archer.h"
#include "support/errands.h"

namespace vostrel {
namespace {

std::vector<int> battle_stages() {
  std::vector<int> stages;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    if (sheet(stage).front().sh_kind != timer_dungeon) stages.push_back(stage);
  }
  return stages;
}

// Its bow is no faster than the first one, so what it can reach anyone can.
Save veteran(int stage) {
  Save save = started_save();
  save.stagedispflg[stage] = true;
  save.jhpmax = 99999;
  equipped_bow(save)[yumi_dmg_min] = stage == 39 ? 99999 : 10 * stage * stage;
  return save;
}

bool is_in_view(const Actor& enemy) {
  return enemy.t_x >= 8 && enemy.t_x <= yoko - 8 && enemy.t_y >= hchip && enemy.t_y <= jimen;
}

bool is_held(const Game& game) {
  const auto rows = sheet(game.battle.genstage);
  return std::any_of(rows.begin(), rows.end(), [&](const ScriptRow& row) {
    return row.sh_tim == game.battle.stagetim &&
           (row.sh_kind == timer_zenmetu || row.sh_kind == timer_bosszenmetu);
  });
}

bool has_boss(const Game& game) {
  return std::any_of(game.teki.begin(), game.teki.end(),
                     [](const Actor& enemy) { return is_boss(enemy.t_kind); });
}

// Lets the wave be until all that drifts has gone and all that falls has landed. What is still
// there then must spend most of its time in view.
void expect_wave_to_settle_in_view(Headless& host) {
  constexpr int kSettling = 520;
  constexpr int kWatching = 200;
  const Game& game = host.game();
  const int tick = game.battle.stagetim;
  std::array<int, teki_kazu> frames_in_view{};
  for (int frame = 0; frame < kSettling + kWatching; ++frame) {
    if (game.battle.stagetim != tick) return;
    host.step();
    for (int i = 0; frame >= kSettling && i < teki_kazu; ++i) {
      if (is_in_view(game.teki[i])) ++frames_in_view[i];
    }
  }
  for (int i = 0; i < teki_kazu; ++i) {
    const Actor& enemy = game.teki[i];
    // An eringi never rests, but a rabbit in its way keeps sending it back over the edge.
    if (!enemy.in_use() || enemy.t_kind == teki_eringi) continue;
    EXPECT_GT(frames_in_view[i], kWatching / 2) << "kind " << enemy.t_kind << " keeps tick " << tick
                                                << " waiting at " << enemy.t_x << ", " << enemy.t_y;
  }
}

class Battles : public testing::TestWithParam<int> {};

// The archer holds its fire until each wave has settled, which leaves it the most to find and
// reach.
TEST_P(Battles, AreWonWithAStrongBowAndLeaveNoEnemyOutOfView) {
  const int stage = GetParam();
  Headless host;
  const Game& game = host.game();
  host.start_at_home(veteran(stage));
  start_stage(host, stage);
  host.step_to(phase_battle);

  Archer archer(host);
  while (!game.battle.clearflg) {
    host.step_until([&] { return is_held(game); });
    ASSERT_FALSE(HasFailure());
    const int tick = game.battle.stagetim;
    if (!has_boss(game)) expect_wave_to_settle_in_view(host);
    for (int turns = 0; game.battle.stagetim == tick; ++turns) {
      ASSERT_LT(turns, 10000) << "tick " << tick << " is never passed";
      archer.take_turn();
    }
  }
  EXPECT_EQ(game.rabbit.makeflg, kStanding);
  EXPECT_TRUE(game.s.stageclearflg[stage]);
  host.step_to(stage == 20 || stage == 46 ? phase_movie : phase_menu);
}

INSTANTIATE_TEST_SUITE_P(Stage, Battles, testing::ValuesIn(battle_stages()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vostrel
