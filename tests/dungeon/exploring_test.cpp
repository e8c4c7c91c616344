/*
 * Tests walking, talking, shopping and skills in a dungeon by pressing keys on a headless game and
 * reading back both its state and what it drew. Every test starts from the fixture's party, just
 * inside stage 12 with the entry text read. Most then call go(), which sets the floor, spot and
 * facing directly, zeroes dungeenc and runs one frame, so that an event on that spot has already
 * begun. Drawn text and cells belong to a frame, so a host.step() usually stands between a change
 * and a check of the screen.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/numbers.h"
#include "dungeon/underground.h"

namespace vostrel {
namespace {

using testing::ElementsAre;
using Exploring = Underground;

constexpr Cell kBump{buf_dungeon, 416, 384, 64, 32};
constexpr Cell kNearMarker{buf_dungeon, 416, 193, 132, 28};

TEST_F(Exploring, ThePadStepsTurnsAndBumps) {
  go(12, {2, 2}, kNorth);
  for (const auto& [key, spot] : {std::pair{key::kForward, Spot{2, 1}},
                                  {key::kRight, {3, 1}},
                                  {key::kBack, {3, 2}},
                                  {key::kLeft, {2, 2}}}) {
    // The party faces north throughout this loop: forward lowers y, and left and right sidestep
    // along x without turning.
    press(key);
    EXPECT_EQ(dungeon.here(), spot);
  }
  press(key::kTurnLeft);
  press(key::kTurnLeft);
  press(key::kTurnRight);
  host.step();
  EXPECT_TRUE(host.reader.shows(u"にしむき"));
  press(key::kForward);
  // Steps and turns count alike: 4 moves, 3 turns and this step make 8. The blocked step below
  // adds nothing.
  EXPECT_EQ(dungeon.dungeenc, 8);

  press(key::kForward);
  EXPECT_EQ(dungeon.here(), (Spot{1, 2}));
  EXPECT_EQ(dungeon.dungeenc, 8);
  host.step();
  EXPECT_EQ(host.step_until([&] { return !host.reader.shows(kBump); }), 15);
}

TEST_F(Exploring, AnOpenEdgeLeadsRoundAndTheMapLearnsWhatIsJustAhead) {
  go(8, {0, 6}, kWest);
  dungeon.dbya = 9;
  // Loads 1.5 / 2 = 0.75 twice, so that chance does not decide what the two steps find.
  rolls({{1, 2}, {1, 2}});
  press(key::kForward);
  EXPECT_EQ(dungeon.here(), (Spot{9, 6}));
  // Indexed by x, then y. Only the tile arrived at and the three in the row ahead, at x 8, become
  // known; the starting tile (0, 6) stays unmarked, as go() put the party there without a step.
  FloorFlags explored{};
  explored[9][6] = explored[8][5] = explored[8][6] = explored[8][7] = true;
  EXPECT_EQ(save.dmaphan[8], explored);
  EXPECT_EQ(dungeon.dbya, 10);
  press(key::kBack);
  EXPECT_EQ(dungeon.here(), (Spot{0, 6}));
  // The count was full at 10, so the second step adds nothing.
  EXPECT_EQ(dungeon.dbya, 10);
}

TEST_F(Exploring, EncountersComeByStepsOnPlainFloorAndLaterWithHolyWater) {
  // Turns on the spot, so the tile underfoot never changes. A result of 40 means that no battle
  // came.
  const auto turns_until_battle = [&] {
    int turns = 0;
    for (; turns < 40 && dungeon.dungephase == dungephase_map; ++turns) {
      press(key::kTurnRight);
      host.step();
    }
    return turns;
  };
  EXPECT_EQ(turns_until_battle(), 40);  // on the stairs
  go(0, {2, 1});
  EXPECT_EQ(turns_until_battle(), 11);
  EXPECT_THAT(dungeon.dungeenc, testing::AnyOf(0, -1, -2));
  // go() returns from the battle to the map and zeroes the counter again, so both runs start
  // level: 11 turns without holy water, 26 with it.
  go(0, {2, 1});
  dungeon.dseisui = true;
  EXPECT_EQ(turns_until_battle(), 26);
}

TEST_F(Exploring, TheViewPaintsTheWallsInSightFromFarToNear) {
  // Lists the corners of the wall pictures in drawing order. That order matters, because later
  // pictures cover earlier ones.
  const auto wall_corners = [&] {
    std::vector<Spot> corners;
    for (const auto& [cell, x, y] : host.reader.cells) {
      if (cell.sheet == buf_dungeon && cell.x >= 640) corners.push_back({cut(x), cut(y)});
    }
    return corners;
  };
  go(0, {4, 2}, kEast);  // a room two tiles deep, with a way out on the right
  // The far pair, at y 208, has to come before the near pair at y 192.
  EXPECT_THAT(wall_corners(),
              ElementsAre(Spot{0, 208}, Spot{128, 208}, Spot{0, 192}, Spot{256, 192}));
  host.save_frame("view-room");
  go(0, {2, 8}, kEast);
  host.save_frame("view-corridor");
  go(0, {7, 8}, kEast);
  host.save_frame("view-corner");
  go(0, {2, 8}, kWest);
  EXPECT_TRUE(host.reader.shows(kNearMarker));
  host.save_frame("view-dead-end");
  go(4, {1, 5}, kEast);
  host.save_frame("view-pillars");
  go(0, {8, 8}, kEast);
  EXPECT_EQ(wall_corners().back(), (Spot{272, 144}));
  host.save_frame("view-wall");

  go(6, {1, 3}, kEast);
  EXPECT_FALSE(host.reader.shows(kNearMarker));
  // The same spot shows the marker only while this flag is set.
  dungeon.dbbossflg = true;
  host.step();
  EXPECT_TRUE(host.reader.shows(kNearMarker));
}

TEST_F(Exploring, StairsKeepThePlaceAndEndTheHolyWater) {
  go(0, {1, 8});
  // Goes from floor 0 to 1 and back at the same x and y. The holy water is set anew each time, so
  // both trips must end it.
  for (const int floor : {1, 0}) {
    dungeon.dseisui = true;
    press(key::kAction);
    read_event(host);
    EXPECT_EQ(dungeon.dungemap, floor);
    EXPECT_EQ(dungeon.here(), (Spot{1, 8}));
    EXPECT_FALSE(dungeon.dseisui);
  }
  EXPECT_TRUE(dungeon.dbbossflg);
}

TEST_F(Exploring, TheTopStairsLeadHomeAndTheNextVisitBeginsRefreshed) {
  // The turn and the zeroes are traces that the next visit has to wipe out: it must begin facing
  // south, with a full quiver and Moru as in a new save.
  press(key::kTurnRight);
  moru.dbhp = moru.dbmp = dungeon.dbya = 0;
  press(key::kAction);
  read_event(host);
  // Above the top floor there is nothing: no tile, no view and no map while the wipe runs.
  EXPECT_EQ(dungeon.dungemap, -1);
  EXPECT_EQ(tile_underfoot(dungeon), tile::kNowhere);
  press(key::kTurnRight);
  const auto is_floor_picture = [](const ScreenReader::DrawnCell& drawn) {
    return drawn.cell.sheet == buf_dungeon && (drawn.cell.y == 480 || drawn.cell.y == 490 ||
                                               (drawn.cell.x >= 640 && drawn.cell.y < 320));
  };
  EXPECT_TRUE(std::none_of(host.reader.cells.begin(), host.reader.cells.end(), is_floor_picture));
  // The party's text is still drawn, so the check above did not pass on a blank frame.
  EXPECT_TRUE(host.reader.shows(u"ごさく"));
  host.step_to(phase_menu, 30);
  // Walking out does not count as clearing the stage.
  EXPECT_FALSE(save.stageclearflg[12]);
  EXPECT_EQ(game.rabbit.makeflg, kStanding);

  // With 4 here the quiver holds 14, four more than the 10 at which it is full in the other tests.
  save.yumi[0][yumi_honsu] = 4;
  host.jump_to_stage(23);
  host.step(12);
  EXPECT_TRUE(host.reader.shows(u"ほらあな に はいった"));
  EXPECT_TRUE(host.reader.shows(u"や  14/14"));
  EXPECT_TRUE(host.audio.playing(bgm_rabidan));
  EXPECT_EQ(dungeon.dunger, kSouth);
  EXPECT_EQ(moru, started_save().dbnakama[kMoru]);
  host.save_frame("entering");
}

TEST_F(Exploring, PeopleSpeakUpOnceAndThenWhenAsked) {
  go(0, {2, 1});
  press(key::kForward);
  // Text appears letter by letter: after 4 frames three letters are out and the fourth is not.
  host.step(4);
  EXPECT_TRUE(host.reader.shows(u"くらや"));
  EXPECT_FALSE(host.reader.shows(u"くらやみ"));
  // While a page is still being written, this key completes it; on a complete page it turns to the
  // next.
  press(key::kNext);
  host.step();
  EXPECT_TRUE(host.reader.shows(u"もぐらだ。"));
  press(key::kNext);
  EXPECT_EQ(dungeon.pager.deque, 1);
  read_event(host);
  // Standing on the spot does not start the talk again; only the action key does.
  host.step(5);
  EXPECT_EQ(dungeon.dungephase, dungephase_map);
  press(key::kAction);
  EXPECT_EQ(dungeon.dungephase, dungephase_event);
}

TEST_F(Exploring, EveryTalkHasItsPagesAndFitsThePanel) {
  struct Talk {
    int floor;
    Spot spot;
    std::vector<int> lines;
  };
  // Each entry gives a floor, a spot and the number of lines on each page of the talk there.
  const Talk talks[] = {{0, {3, 1}, {2, 2, 4, 5}}, {0, {5, 5}, {3}},     {0, {4, 6}, {3}},
                        {1, {8, 2}, {2, 4, 5}},    {2, {2, 5}, {2, 4}},  {4, {8, 8}, {3, 4}},
                        {5, {6, 4}, {3}},          {8, {8, 4}, {3, 4}},  {8, {6, 7}, {3}},
                        {9, {8, 8}, {2}},          {10, {1, 8}, {3, 3}}, {1, {5, 3}, {4, 4, 1}},
                        {8, {5, 4}, {3, 4, 1}}};
  for (const Talk& talk : talks) {
    go(talk.floor, talk.spot);
    std::vector<int> lines;
    while (dungeon.dungephase == dungephase_event) {
      // 120 frames let the page finish, so the key press below turns the page instead of
      // completing it.
      host.step(120);
      int count = 0;
      for (const auto& line : host.reader.texts) {
        // Text above y 352 lies outside the talk panel and is not counted.
        if (line.y < 352) continue;
        ++count;
        EXPECT_LE(line.text.size(), 23U) << to_utf8(line.text);
      }
      lines.push_back(count);
      if (count == 5) host.save_frame("talk");
      press(key::kNext);
      host.step();
    }
    EXPECT_EQ(lines, talk.lines) << to_utf8(dungeon.pager.dungeevent);
  }
}

TEST_F(Exploring, ACompanionWhoJoinsIsStillThereAfterARestart) {
  go(1, {5, 3});
  read_event(host);
  EXPECT_EQ(tile_underfoot(dungeon), tile::kFloor);
  host.quit_and_relaunch();
  host.start();
  host.tap_through_title();
  host.step_to(phase_menu);
  host.jump_to_stage(12);
  EXPECT_TRUE(host.reader.shows(u"もーる  LV 1"));
  EXPECT_FALSE(host.reader.shows(u"どりゅう"));
  // A copy, so that looking at other floors does not move the party in the running game.
  Dungeon relaunched = host.game().dungeon;
  relaunched.dungemap = 1;
  // The companion who joined has left the tile; the one not yet met still waits on floor 8.
  EXPECT_EQ(dhito(relaunched, {5, 3}), tile::kFloor);
  relaunched.dungemap = 8;
  EXPECT_EQ(dhito(relaunched, {5, 4}), tile::kDoryu);
}

TEST_F(Exploring, TheStoreSellsWhatCanBePaidFor) {
  save.jkane = 1343;
  go(0, {3, 5});
  press(key::kAction);
  read_event(host);
  // Of five tries two succeed, and together they cost exactly 1343. A refused one takes no money
  // and adds no dish.
  for (const int item : {kRevival, kBigHeal, kMpDish, kSmallHeal, kSmallHeal}) {
    press(key::dish(item));
  }
  EXPECT_THAT(save.ditemnum, ElementsAre(1, 0, 0, 1));
  EXPECT_TRUE(host.reader.shows(u"しょじきん 0えん"));
  host.save_frame("store");
  press(key::kClose);
  EXPECT_EQ(dungeon.dungephase, dungephase_map);
}

TEST_F(Exploring, ADishIsEatenOnlyIfItHelpsSomeone) {
  recruit_both();
  save.ditemnum = {2, 2, 2, 2};
  press(key::kItems);
  // Everybody is at full strength and nobody is down, so no dish is used up.
  for (int item = 0; item < kItemCount; ++item) press(key::dish(item));
  EXPECT_THAT(save.ditemnum, ElementsAre(2, 2, 2, 2));
  host.save_frame("items");

  game.rabbit.jhp = 100;
  moru.dbhp = 90;
  doryu.dbhp = moru.dbmp = doryu.dbmp = 0;
  const auto after = [&](DishNumber dish) {
    press(key::dish(dish));
    return std::array{game.rabbit.jhp, moru.dbhp, doryu.dbhp, moru.dbmp, doryu.dbmp};
  };
  // The rabbit gains 200 and Moru stops at 100. Doryu, at 0, is down and gets nothing from this
  // dish or the next; only the revival brings him to 50, after which the big heal reaches him too.
  EXPECT_THAT(after(kSmallHeal), ElementsAre(300, 100, 0, 0, 0));
  EXPECT_THAT(after(kMpDish), ElementsAre(300, 100, 0, 6, 0));
  EXPECT_THAT(after(kRevival), ElementsAre(300, 100, 50, 6, 0));
  EXPECT_THAT(after(kBigHeal), ElementsAre(800, 100, 100, 6, 0));
  EXPECT_THAT(save.ditemnum, ElementsAre(1, 1, 1, 1));
  // At 800 of 1000 the rabbit could still be healed, so it is the empty stock that prevents it.
  save.ditemnum[kBigHeal] = 0;
  EXPECT_THAT(after(kBigHeal), ElementsAre(800, 100, 100, 6, 0));
}

TEST_F(Exploring, FieldSkillsCostMpOnlyWhenTheyWork) {
  const auto says = [&](Position skill) {
    press(skill);
    host.step();
    std::string page = to_utf8(dungeon.pager.demes);
    read_event(host);
    EXPECT_EQ(dungeon.dungephase, dungephase_waza);
    return page;
  };
  press(key::kSkills);
  // Without the companion the press gives no message.
  EXPECT_EQ(says(key::kUpperLeft), "");
  host.save_frame("skills-covered");
  recruit_both();
  EXPECT_EQ(says(key::kUpperLeft), "もう やは おちてない");
  dungeon.dbya = 9;
  EXPECT_EQ(says(key::kUpperLeft), "やを1ほん ひろってきた");
  EXPECT_EQ(dungeon.dbya, 10);
  // With arrows missing again, the refusal can only come from the MP: the one success left 2, too
  // few for another.
  dungeon.dbya = 0;
  EXPECT_EQ(says(key::kUpperLeft), "MPがたりない");
  EXPECT_EQ(says(key::kUpperRight), "どりゅう は せいすい を まいた");
  EXPECT_EQ(says(key::kUpperRight), "もう まいてあるから まかなかった");
  EXPECT_EQ(moru.dbmp, 2);
  EXPECT_EQ(doryu.dbmp, 4);
  host.save_frame("skills");
}

TEST_F(Exploring, TheDebugCornersWorkOnlyInDebugMode) {
  // The run without debug mode comes first and must change nothing, so the second starts from an
  // untouched party.
  for (const bool debug : {false, true}) {
    game.debugmode = debug;
    host.tap(50, 20);
    host.tap(270, 20);
    EXPECT_EQ(game.rabbit.jhp == 0, debug);
    EXPECT_THAT(save.ditemnum, testing::Each(debug ? 1 : 0));
  }
}

}  // namespace
}  // namespace vostrel
