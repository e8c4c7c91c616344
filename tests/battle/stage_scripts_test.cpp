/*
 * Holds the stage scripts against a table of what each battle should contain, and against rules
 * that their rows share. `sheet` gives a stage's rows as written, `timeline` the same rows sorted
 * by tick; the tests pick the one whose order matters to them. Small helpers turn rows into casts
 * and commands that can be compared whole. Stages that break a rule on purpose are listed by
 * number, so a new exception fails until it is added. Only the last test runs the game itself.
 */
#include "battle/stage_scripts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "battle/enemy_kinds.h"
#include "core/numbers.h"
#include "support/headless.h"

namespace vostrel {
namespace {

using Cast = std::vector<std::pair<int, int>>;  // kinds as they first appear, and how many of each

// What a battle should contain, apart from the exact rows. `holds` needs at least two entries, as
// `commands_for` takes the last two for the clearing row and the end. In stage 1 the ticks 160,
// 310 and 340 part the waves, 370 is the clearing row and 490 the end.
struct Outline {
  int stage = 0;
  Scenery scenery = bg_none;
  Music music = bgm_none;
  Cast cast;
  std::vector<int> holds;  // the ticks of the holds between waves, of the clearing row, of the end
};

// clang-format off
const std::vector<Outline> kOutlines{
    {1, bg_shore, bgm_okirope, {{teki_ankou, 6}, {teki_pentagon, 1}}, {160, 310, 340, 370, 490}},
    {2, bg_shore, bgm_koukasita, {{teki_ankou, 6}, {teki_boss_ankou, 1}}, {190, 230, 400}},
    {3, bg_shore, bgm_okirope, {{teki_ankou, 6}, {teki_sakana, 1}, {teki_tako, 6}},
     {190, 310, 410}},
    {4, bg_shore, bgm_okirope, {{teki_kanikoumori, 8}}, {60, 80, 180}},
    {5, bg_shore, bgm_beranda, {{teki_tako, 6}, {teki_boss_tako, 1}}, {210, 310}},
    {6, bg_shore, bgm_udon, {{teki_budou, 4}, {teki_boss_kani, 1}}, {110, 130, 230}},
    {7, bg_plain, bgm_okirope, {{teki_ankou, 8}, {teki_kiankou, 4}, {teki_tako, 2},
     {teki_kanikoumori, 2}, {teki_eringi, 1}}, {220, 310, 410}},
    {8, bg_plain, bgm_udon, {{teki_eringi, 8}, {teki_sakana, 10}}, {80, 120, 150, 250}},
    {9, bg_plain, bgm_sinmiri, {{teki_kanikoumori, 6}, {teki_happa, 5}, {teki_budou, 3},
     {teki_pentagon, 3}, {teki_ankou, 3}}, {420, 520}},
    {10, bg_shore, bgm_sinmiri, {{teki_healunit, 4}, {teki_ankou, 8}, {teki_kiankou, 8},
     {teki_budou, 8}, {teki_tako, 5}}, {450, 550}},
    {11, bg_shore, bgm_sinmiri, {{teki_healunit, 6}, {teki_tako, 14}, {teki_happa, 3},
     {teki_sakana, 6}, {teki_eringi, 1}}, {130, 560, 660}},
    {13, bg_plain, bgm_beranda, {{teki_eringi, 4}, {teki_boss_yagi, 1}}, {160, 260}},
    {14, bg_forest, bgm_koukasita, {{teki_kiankou, 8}, {teki_boss_rahura, 1}}, {110, 210}},
    {15, bg_forest, bgm_udon, {{teki_happa, 5}, {teki_boss_morino, 1}}, {130, 230}},
    {16, bg_forest, bgm_mori, {{teki_eringi, 6}, {teki_kanikoumori, 2}, {teki_shield, 10},
     {teki_ankou, 8}, {teki_sakana, 6}}, {250, 460, 560}},
    {17, bg_forest, bgm_mori, {{teki_pentagon, 5}, {teki_kiankou, 6}, {teki_shield, 6},
     {teki_budou, 6}, {teki_eringi, 2}, {teki_kanikoumori, 6}, {teki_happa, 3}},
     {110, 310, 380, 480}},
    {18, bg_forest, bgm_mori, {{teki_misakana, 5}, {teki_pentagon, 6}, {teki_sakana, 6}},
     {75, 125, 400, 500}},
    {19, bg_forest, bgm_beranda, {{teki_boss_kinoko, 1}}, {40, 210}},
    {20, bg_forest, bgm_daradara, {{teki_boss_ufo, 1}}, {40, 210}},
    {21, bg_shore, bgm_okirope, {{teki_pentagon, 7}, {teki_sakana, 8}, {teki_healunit, 2},
     {teki_tako, 3}, {teki_misakana, 2}}, {110, 210, 410, 510}},
    {22, bg_shore, bgm_okirope, {{teki_pentagon, 24}, {teki_happa, 5}, {teki_shield, 8}},
     {130, 230, 440, 540}},
    {24, bg_mountain, bgm_mountain, {{teki_ufo, 6}, {teki_kiankou, 3}, {teki_sakana, 13},
     {teki_happa, 18}}, {180, 300, 470, 570}},
    {25, bg_mountain, bgm_udon, {{teki_boss_macho, 1}}, {40, 210}},
    {26, bg_mountain, bgm_mountain, {{teki_kanikoumori, 18}, {teki_kanikoumori2, 2},
     {teki_pentagon, 3}, {teki_healunit, 4}}, {220, 500, 600}},
    {27, bg_mountain, bgm_mountain, {{teki_tako, 4}, {teki_sakana, 4}, {teki_misakana, 2},
     {teki_eringi, 2}, {teki_pentagon, 5}, {teki_shield, 5}}, {175, 290, 420, 520}},
    {28, bg_mountain, bgm_koukasita, {{teki_boss_denkimanju, 1}}, {40, 210}},
    {29, bg_mountain, bgm_udon, {{teki_boss_taketonbo, 1}}, {40, 210}},
    {30, bg_mountain, bgm_mountain, {{teki_kiankou, 66}, {teki_misakana, 6}}, {490, 560, 660}},
    {31, bg_mountain, bgm_sinmiri, {{teki_eringi, 9}, {teki_ankou, 20}, {teki_kiankou, 12},
     {teki_tako, 24}}, {810, 910}},
    {32, bg_shore, bgm_sinmiri, {{teki_kanikoumori, 2}, {teki_pentagon, 28}, {teki_shield, 16}},
     {60, 130, 230, 330}},
    {34, bg_mountain, bgm_sinmiri, {{teki_boss_sensya, 1}}, {40, 210}},
    {35, bg_shore, bgm_okirope, {{teki_healunit, 5}, {teki_kanikoumori, 6}, {teki_kanikoumori2, 6},
     {teki_sakana, 2}, {teki_misakana, 2}, {teki_ufo, 5}}, {500, 600}},
    {36, bg_mountain, bgm_sinmiri, {{teki_boss_rahuresia, 1}}, {40, 210}},
    {37, bg_mountain, bgm_mountain, {{teki_eringi, 13}, {teki_ufo, 6}, {teki_kanikoumori, 8},
     {teki_shield, 5}, {teki_happa, 5}, {teki_sakana, 10}, {teki_kanikoumori2, 2},
     {teki_kiankou, 3}, {teki_budou, 3}, {teki_pentagon, 3}, {teki_healunit, 4}}, {220, 500, 600}},
    {38, bg_mountain, bgm_mountain, {{teki_pentagon, 24}, {teki_happa, 9}, {teki_kanikoumori2, 12},
     {teki_shield, 8}, {teki_kanikoumori, 4}}, {130, 230, 440, 540}},
    {39, bg_shore, bgm_mountain, {{teki_boss_taketonbo, 1}, {teki_boss_rahura, 1},
     {teki_boss_yagi, 1}, {teki_boss_ufo, 1}, {teki_boss_kinoko, 1}, {teki_boss_denkimanju, 1},
     {teki_boss_kani, 2}, {teki_boss_macho, 1}, {teki_boss_morino, 1}, {teki_tako, 6},
     {teki_boss_tako, 2}}, {100, 200, 300, 400, 500, 750, 900}},
    {41, bg_mountain, bgm_mori, {{teki_nekoseijin, 5}, {teki_kanikoumori2, 8}, {teki_pentagon, 8},
     {teki_misakana, 2}}, {100, 250, 400, 450, 550}},
    {42, bg_mountain, bgm_koukasita, {{teki_boss_strong, 1}}, {40, 210}},
    {43, bg_mountain, bgm_mountain, {{teki_eringi, 9}, {teki_ankou, 20}, {teki_kiankou, 12},
     {teki_tako, 24}}, {810, 910}},
    {44, bg_mountain, bgm_daradara, {{teki_boss_misslemanju, 1}}, {40, 210}},
    {45, bg_mountain, bgm_udon, {{teki_ufo, 6}, {teki_kiankou, 3}, {teki_sakana, 13},
     {teki_happa, 18}}, {180, 300, 470, 570}},
    {46, bg_cave, bgm_bossman, {{teki_boss_king, 1}}, {40, 210}},
};
// clang-format on

bool is_enemy(const ScriptRow& row) { return row.sh_kind > 0; }

// The closing rows of stages 20 and 46 are a time point and a movie, so they do not count as
// holds.
bool is_hold(const ScriptRow& row) {
  return row.sh_kind == timer_zenmetu || row.sh_kind == timer_bosszenmetu ||
         row.sh_kind == timer_stop;
}

// Makes rows comparable and sortable over all six columns, as `seen` and the boss entrances need.
auto columns(const ScriptRow& row) {
  return std::tuple(row.sh_tim, row.sh_kind, row.sh_x, row.sh_y, row.sh_r, row.sh_speed);
}

// Compares ticks alone, so that rows of one tick count as equal and a stable sort leaves them as
// written.
bool earlier(const ScriptRow& a, const ScriptRow& b) { return a.sh_tim < b.sh_tim; }

// The rows in the order in which they run.
std::vector<ScriptRow> timeline(int stage) {
  std::vector<ScriptRow> rows(sheet(stage).begin(), sheet(stage).end());
  // The sort must be stable: the order within a tick decides which enemy takes which record, and
  // the shield test counts on it.
  std::stable_sort(rows.begin(), rows.end(), earlier);
  return rows;
}

Cast cast_of(std::span<const ScriptRow> rows) {
  Cast cast;
  for (const ScriptRow& row : rows) {
    if (!is_enemy(row)) continue;
    // A linear search in a vector keeps the kinds in order of appearance, which a map would lose.
    // Stage 2 gives six of teki_ankou, then one of teki_boss_ankou.
    auto entry = std::find_if(cast.begin(), cast.end(),
                              [&](const auto& known) { return known.first == row.sh_kind; });
    if (entry == cast.end()) entry = cast.insert(entry, {row.sh_kind, 0});
    ++entry->second;
  }
  return cast;
}

using Commands = std::vector<std::tuple<int, int, double>>;  // tick, command, argument

// Reads the sheet in written order, so a comparison with `commands_for` also checks that the
// commands stand in the expected order.
Commands commands_of(int stage) {
  Commands commands;
  for (const ScriptRow& row : sheet(stage)) {
    if (!is_enemy(row)) commands.emplace_back(row.sh_tim, row.sh_kind, row.sh_x);
  }
  return commands;
}

Commands commands_for(const Outline& outline) {
  Commands commands{{0, timer_bg, outline.scenery}, {0, timer_bgm, outline.music}};
  if (outline.stage == 39) commands.emplace_back(0, timer_zakoboss, 0);
  // Points at the last entry but one. The loop turns the entries before it into holds between
  // waves, and there may be none, as in stage 5 with {210, 310}.
  const auto clear = outline.holds.end() - 2;
  for (auto hold = outline.holds.begin(); hold != clear; ++hold)
    commands.emplace_back(*hold, timer_zenmetu, 0);
  commands.emplace_back(*clear, timer_bosszenmetu, 0);
  const int end = outline.holds.back();
  // These two stages end in a movie: the time point and the movie share the last tick, in this
  // order, in place of timer_stop.
  if (outline.stage == 20 || outline.stage == 46) {
    commands.emplace_back(end, timer_timepoint, 0);
    commands.emplace_back(end, timer_movie,
                          outline.stage == 20 ? moviephase_chukan : moviephase_ending);
  } else {
    commands.emplace_back(end, timer_stop, 0);
  }
  return commands;
}

// Calls `check` with every enemy row of every stage.
void for_each_enemy(const std::function<void(const ScriptRow&)>& check) {
  for (const Outline& outline : kOutlines) {
    for (const ScriptRow& row : sheet(outline.stage)) {
      // The trace lasts for one row, so a failure inside `check` names the stage and tick without
      // the caller's help.
      SCOPED_TRACE(testing::Message() << "stage " << outline.stage << ", tick " << row.sh_tim);
      if (is_enemy(row)) check(row);
    }
  }
}

auto between(double low, double high) {
  return testing::AllOf(testing::Ge(low), testing::Le(high));
}

TEST(StageScripts, EveryBattleHasItsSceneryMusicCastAndHolds) {
  for (const Outline& outline : kOutlines) {
    SCOPED_TRACE(outline.stage);
    EXPECT_EQ(commands_of(outline.stage), commands_for(outline));
    EXPECT_EQ(cast_of(sheet(outline.stage)), outline.cast);
    // Even where a sheet is written out of order, its kinds must first appear in the same order as
    // in play.
    EXPECT_EQ(cast_of(timeline(outline.stage)), outline.cast);
    EXPECT_EQ(sheet(outline.stage).front().sh_kind, timer_bg);
  }
  std::size_t rows = 0;
  // The total also takes in stages that have no outline, such as the dungeons, so a row added or
  // lost there shows up too.
  for (int stage = 0; stage <= kStageCount; ++stage) rows += sheet(stage).size();
  EXPECT_EQ(rows, 1116);
}

// The first lessons and the boss rush are written to the frame, and the hints keep time with the
// first stage.
TEST(StageScripts, TheLessonsAndTheBossRushAreKeptRowForRow) {
  const auto enemy = [](int tick, int kind, double x, double y, double r = 0, double speed = 0) {
    return ScriptRow{tick, kind, x, y, r, speed};
  };
  const auto command = [](int tick, int kind, double argument = 0) {
    return ScriptRow{tick, kind, argument};
  };
  const std::map<int, std::vector<ScriptRow>> written{
      {1,
       {command(0, timer_bg, bg_shore), command(0, timer_bgm, bgm_okirope),
        enemy(50, teki_ankou, -24, 150, 0, 1), enemy(100, teki_ankou, -24, 150, 0, 1),
        enemy(150, teki_ankou, -24, 150, 0, 1), command(160, timer_zenmetu),
        enemy(200, teki_ankou, 344, 100, 0, -1), enemy(250, teki_ankou, 344, 100, 0, -1),
        enemy(300, teki_ankou, 344, 100, 0, -1), command(310, timer_zenmetu),
        enemy(330, teki_pentagon, -24, 125, 0, 13), command(340, timer_zenmetu),
        command(370, timer_bosszenmetu), command(490, timer_stop)}},
      {2,
       {command(0, timer_bg, bg_shore), command(0, timer_bgm, bgm_koukasita),
        enemy(50, teki_ankou, -24, 150, 0, 1), enemy(50, teki_ankou, 344, 100, 0, -1),
        enemy(100, teki_ankou, -24, 150, 0, 1), enemy(100, teki_ankou, 344, 100, 0, -1),
        enemy(150, teki_ankou, -24, 150, 0, 1), enemy(150, teki_ankou, 344, 100, 0, -1),
        command(190, timer_zenmetu), enemy(200, teki_boss_ankou, 160, -48),
        command(230, timer_bosszenmetu), command(400, timer_stop)}},
      {4,
       {command(0, timer_bg, bg_shore), command(0, timer_bgm, bgm_okirope),
        enemy(50, teki_kanikoumori, -24, 100, -2.355, 96),
        enemy(50, teki_kanikoumori, 344, 180, 0.785, 96), command(60, timer_zenmetu),
        enemy(70, teki_kanikoumori, -24, 100, -2.355, 96),
        enemy(70, teki_kanikoumori, -24, 180, 2.355, 96),
        enemy(70, teki_kanikoumori, 344, 100, -0.785, 96),
        enemy(70, teki_kanikoumori, 344, 180, 0.785, 96),
        enemy(70, teki_kanikoumori, -24, 140, -3.14, 108),
        enemy(70, teki_kanikoumori, 344, 140, 0, 108), command(80, timer_bosszenmetu),
        command(180, timer_stop)}},
      {39,
       {command(0, timer_bg, bg_shore),
        command(0, timer_bgm, bgm_mountain),
        command(0, timer_zakoboss),
        enemy(50, teki_boss_taketonbo, -48, 100),
        enemy(50, teki_boss_rahura, -24, 100, 0, 16),
        command(100, timer_zenmetu),
        enemy(150, teki_boss_yagi, 344, 100, 3.14, 16),
        enemy(150, teki_boss_ufo, 160, -24),
        command(200, timer_zenmetu),
        enemy(250, teki_boss_kinoko, 160, -48),
        enemy(250, teki_boss_denkimanju, -48, 100),
        command(300, timer_zenmetu),
        enemy(330, teki_boss_kani, -48, 100),
        enemy(360, teki_boss_kani, -48, 160),
        command(400, timer_zenmetu),
        enemy(450, teki_boss_macho, 106.67, -48),
        enemy(450, teki_boss_morino, 211.2, -48),
        command(500, timer_zenmetu),
        enemy(550, teki_tako, 344, 100, 3.14, 10),
        enemy(575, teki_tako, -24, 100, 0, 10),
        enemy(600, teki_tako, 344, 100, 3.14, 10),
        enemy(625, teki_tako, -24, 100, 0, 10),
        enemy(650, teki_tako, 344, 100, 3.14, 10),
        enemy(675, teki_tako, -24, 100, 0, 10),
        enemy(700, teki_boss_tako, -48, 200, 1.57),
        enemy(700, teki_boss_tako, 368, 200, -1.57),
        command(750, timer_bosszenmetu),
        command(900, timer_stop)}},
  };
  for (const auto& [stage, rows] : written) {
    const auto script = sheet(stage);
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(script.size(), rows.size()) << "stage " << stage;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "stage " << stage << ", row " << i);
      EXPECT_EQ(std::pair(script[i].sh_tim, script[i].sh_kind),
                std::pair(rows[i].sh_tim, rows[i].sh_kind));
      // Positions, angles and speeds may differ by 0.005, since some are written here rounded,
      // such as 106.67. Ticks and kinds above must match exactly.
      EXPECT_THAT((std::vector{script[i].sh_x, script[i].sh_y, script[i].sh_r, script[i].sh_speed}),
                  testing::Pointwise(
                      testing::DoubleNear(0.005),
                      std::vector{rows[i].sh_x, rows[i].sh_y, rows[i].sh_r, rows[i].sh_speed}));
    }
  }
}

// The four stages are absent from `kOutlines`, so their one command is checked here. The floors go
// up in steps of four: 0, 4, 8 and 12.
TEST(StageScripts, ADungeonIsOneRowThatNamesItsFirstFloor) {
  for (const auto& [stage, floor] : std::map<int, int>{{12, 0}, {23, 4}, {33, 8}, {40, 12}}) {
    EXPECT_EQ(sheet(stage).size(), 1);
    EXPECT_EQ(commands_of(stage), (Commands{{0, timer_dungeon, floor}}));
  }
}

// Only the first boss row of a stage is compared, in all its columns, the tick included. A boss
// moved in its script therefore needs its new place here as well. Stage 39, with many bosses, is
// held row for row further up.
TEST(StageScripts, BossesEnterWhereTheirAttacksExpect) {
  const std::map<int, ScriptRow> entrances{
      {2, {200, teki_boss_ankou, 160, -48}},         {5, {200, teki_boss_tako, -48, 200, 1.57}},
      {6, {120, teki_boss_kani, -48, 150, 1.57}},    {13, {50, teki_boss_yagi, -48, 150, 1.57}},
      {14, {100, teki_boss_rahura, -48, 150, 1.57}}, {15, {120, teki_boss_morino, -48, 150, 1.57}},
      {19, {20, teki_boss_kinoko, 160, 100}},        {20, {20, teki_boss_ufo, 160, -100}},
      {25, {20, teki_boss_macho, 80, -100}},         {28, {20, teki_boss_denkimanju, 160, -100}},
      {29, {20, teki_boss_taketonbo, 368, 200}},     {34, {20, teki_boss_sensya, -48, 200}},
      {36, {20, teki_boss_rahuresia, -48, 200}},     {42, {20, teki_boss_strong, -48, 200}},
      {44, {20, teki_boss_misslemanju, -48, 200}},   {46, {20, teki_boss_king, 160, -100}},
  };
  for (const auto& [stage, entrance] : entrances) {
    const auto rows = sheet(stage);
    const auto boss = std::find_if(rows.begin(), rows.end(),
                                   [](const ScriptRow& row) { return is_boss(row.sh_kind); });
    ASSERT_NE(boss, rows.end());
    EXPECT_EQ(columns(*boss), columns(entrance));
  }
}

// A row on the tick of a hold would run again in every frame of the wait.
TEST(StageScripts, HoldsFollowTheirWavesClosely) {
  for (const Outline& outline : kOutlines) {
    const std::vector<ScriptRow> rows = timeline(outline.stage);
    const auto first_enemy = std::find_if(rows.begin(), rows.end(), is_enemy);
    // True when the battle has one kind and that is a boss. Stage 19 counts and starts at tick 20;
    // stage 4 also has one kind, but an ordinary one, so it starts at 50.
    const bool alone = outline.cast.size() == 1 && is_boss(outline.cast.front().first);
    EXPECT_EQ(first_enemy->sh_tim, alone                ? 20
                                   : outline.stage == 9 ? 60
                                                        : 50)
        << "stage " << outline.stage;
    std::vector<int> holds_so_far;
    // Walks the sheet as written, not the timeline: a row for tick 159 listed below a hold at 160
    // is the slip looked for, and sorting would move it above the hold and hide it.
    for (const ScriptRow& row : sheet(outline.stage)) {
      EXPECT_THAT(holds_so_far, testing::Not(testing::Contains(row.sh_tim + 1)))
          << "stage " << outline.stage << ", tick " << row.sh_tim << " stands after its hold";
      if (is_hold(row)) holds_so_far.push_back(row.sh_tim);
    }
    // Tracks the latest enemy tick in running order, so a hold is measured from the end of its
    // wave even in an unsorted sheet. In stage 1 the first hold comes 160 - 150 = 10 ticks after
    // the last spawn, and the clearing row 370 - 330 = 40.
    int last_spawn = 0;
    for (const ScriptRow& row : timeline(outline.stage)) {
      SCOPED_TRACE(testing::Message() << "stage " << outline.stage << ", tick " << row.sh_tim);
      if (is_enemy(row)) {
        // Looks at all the ticks in `holds`, the end of the stage included.
        EXPECT_THAT(outline.holds, testing::Not(testing::Contains(row.sh_tim)));
        last_spawn = row.sh_tim;
      } else if (row.sh_kind == timer_zenmetu) {
        EXPECT_THAT(row.sh_tim - last_spawn, between(5, 70));
      } else if (row.sh_kind == timer_bosszenmetu) {
        EXPECT_THAT(row.sh_tim - last_spawn, between(10, 50));
      }
    }
  }
}

// Each of these would be a slip of the pen anywhere else.
TEST(StageScripts, OnlyTheStagesThatMeanToBreakTheUsualPattern) {
  std::set<int> out_of_order;
  std::set<int> beyond_the_pool;
  std::map<int, int> twins;
  std::vector<int> off_beat;
  for (const Outline& outline : kOutlines) {
    const int stage = outline.stage;
    // Two rows on one tick may stand either way round; only a later tick written before an earlier
    // one counts.
    if (!std::is_sorted(sheet(stage).begin(), sheet(stage).end(), earlier))
      out_of_order.insert(stage);
    std::set<decltype(columns({}))> seen;
    int wave = 0;
    for (const ScriptRow& row : timeline(stage)) {
      // A failed insert means that an equal row was already there, so `twins` counts the extra
      // copies: stage 37 has one row that repeats another.
      if (!seen.insert(columns(row)).second) ++twins[stage];
      if (row.sh_tim % 5 != 0) off_beat.push_back(row.sh_tim);
      if (is_hold(row)) wave = 0;
      // Counts the enemies since the last hold. A wave of more than `teki_kazu` can lose some, as
      // a full pool drops the request, unless the player has freed records in time. Stages that
      // accept this are listed below.
      if (is_enemy(row) && ++wave > teki_kazu) beyond_the_pool.insert(stage);
    }
  }
  // Sets keep their numbers sorted, so these two lists must be in ascending order. `off_beat` is a
  // vector, and its ticks come in the order of the stages and then of time.
  EXPECT_THAT(out_of_order, testing::ElementsAre(3, 9, 10, 11, 14, 16, 17, 22, 27, 37, 38));
  EXPECT_THAT(beyond_the_pool, testing::ElementsAre(10, 30, 31, 37, 43));
  EXPECT_EQ(twins, (std::map<int, int>{{14, 4}, {16, 4}, {37, 1}}));
  EXPECT_THAT(off_beat, testing::ElementsAre(112, 162, 164));
}

TEST(StageScripts, OrdinaryEnemiesEnterFromJustOutOfSight) {
  for_each_enemy([](const ScriptRow& row) {
    if (is_boss(row.sh_kind)) return;
    EXPECT_GE(row.sh_tim, 50);
    // At -24 an enemy comes from above and may stand anywhere across the width, 24 beyond each
    // side included. Otherwise it must stand 24 to 27 outside a side, which on the right is 344 to
    // 347, at a height from 50 to 224.
    if (row.sh_y == -24) {
      EXPECT_THAT(row.sh_x, between(-24, 344));
    } else {
      EXPECT_THAT(row.sh_x, testing::AnyOf(between(-27, -24), between(344, 347)));
      EXPECT_THAT(row.sh_y, between(50, 224));
    }
  });
}

TEST(StageScripts, SpeedsSuitTheirKinds) {
  const std::map<int, std::pair<double, double>> ranges{
      {teki_ankou, {0.9, 2}},  {teki_kiankou, {0.9, 2}},      {teki_budou, {0.9, 2}},
      {teki_ufo, {0.5, 1}},    {teki_sakana, {4, 30}},        {teki_misakana, {4, 30}},
      {teki_tako, {4, 30}},    {teki_pentagon, {4, 18}},      {teki_healunit, {4, 18}},
      {teki_eringi, {30, 32}}, {teki_kanikoumori, {48, 150}}, {teki_kanikoumori2, {48, 150}},
      {teki_happa, {2, 3}}};
  for_each_enemy([&](const ScriptRow& row) {
    // Kinds without a range, such as teki_shield and the bosses, are passed over.
    if (!ranges.contains(row.sh_kind)) return;
    const auto [low, high] = ranges.at(row.sh_kind);
    // The sign is dropped because an enemy from the right may keep the angle 0 and carry a
    // negative speed, as in stage 1.
    EXPECT_THAT(std::abs(row.sh_speed), between(low, high));
  });
}

TEST(StageScripts, DriftersCrossToTheFarSideAboveTheRabbit) {
  for_each_enemy([](const ScriptRow& row) {
    if (row.sh_kind != teki_ankou && row.sh_kind != teki_kiankou && row.sh_kind != teki_budou)
      return;
    // The time to get from x to its mirror point yoko - x. From -24 at speed 1 that is (320 + 48)
    // / 1 = 368 frames, and from 344 at speed -1 it is (320 - 688) / -1 = 368 as well. An enemy
    // that heads away from the field gets a negative time and fails the range below.
    const double frames = (yoko - 2 * row.sh_x) / (cos(row.sh_r) * row.sh_speed);
    EXPECT_THAT(frames, between(150, 450));
    // The height at the end of the crossing: the starting height plus the drift of all those
    // frames.
    EXPECT_THAT(row.sh_y + frames * sin(row.sh_r) * row.sh_speed, between(hchip, jy - chip));
    // Only those that enter from above may drift down; from a side they keep their height.
    if (row.sh_y != -hchip) {
      // The sine is tested, not the angle, so that 0 and 3.14 both pass as level flight.
      EXPECT_NEAR(sin(row.sh_r), 0, 0.002);
    }
  });
}

// Lets the game spawn the rows of one tick into an empty pool and then follows each shield's
// `t_tage`, the index of the record it guards. Because records fill in row order, that index also
// finds the row of the ward, whose position must equal the shield's own.
TEST(StageScripts, EveryShieldFindsTheWardThatItEntersWith) {
  Headless host;
  Game& game = host.game();
  host.start_at_home();
  for (const Outline& outline : kOutlines) {
    host.jump_to_stage(outline.stage);
    for (const ScriptRow& row : sheet(outline.stage)) {
      if (row.sh_kind != teki_shield) continue;
      game.teki = {};
      // Sets the clock to the shield's tick, so a single step runs exactly the rows of that tick
      // without playing the stage up to it.
      game.battle.stagetim = row.sh_tim;
      host.step();
      // In an empty pool the records are taken in the order of the rows.
      std::vector<ScriptRow> rows = timeline(outline.stage);
      // Leaves the rows of this tick alone, so that row i belongs to record i. That holds only
      // while no command shares the tick with enemies, since a command takes no record.
      std::erase_if(rows, [&](const ScriptRow& other) { return other.sh_tim != row.sh_tim; });
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].sh_kind != teki_shield) continue;
        // `at` throws if `t_tage` is not a row of this tick, for instance when it is negative, so
        // a shield without a ward fails the test instead of reading outside the vector.
        const ScriptRow& ward = rows.at(game.teki[i].t_tage);
        EXPECT_EQ(std::pair(ward.sh_x, ward.sh_y), std::pair(rows[i].sh_x, rows[i].sh_y))
            << "stage " << outline.stage << ", tick " << row.sh_tim;
      }
    }
  }
}

}  // namespace
}  // namespace vostrel
