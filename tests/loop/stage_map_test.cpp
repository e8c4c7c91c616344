/*
 * Drives the stage map and its card by touch through a headless game and checks what ends up on
 * screen and in the map's state. A test starts at home, with only stages revealed by its save on
 * offer, then opens the map by walking or through the errand helpers. Taps and drags follow, and
 * starting a stage leads on to battle or dungeon.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/bows.h"
#include "core/transition.h"
#include "support/errands.h"

namespace vostrel {
namespace {

Save all_revealed() {
  Save save = started_save();
  save.stagedispflg.fill(true);
  return save;
}

auto dots_shown(const Headless& host) {
  return std::count_if(host.reader.cells.begin(), host.reader.cells.end(), [](const auto& drawn) {
    return drawn.cell == Cell{buf_stageselect, 0, 320, 8, 8};
  });
}

TEST(StageMap, OffersOnlyWhatIsRevealedAndReopensAtTheEdge) {
  Headless host;
  const StageMap& map = host.game().map;
  host.start_at_home();
  walk_to(host, 48);
  EXPECT_EQ(map.stageselectflg, kMapClosed);
  walk_to(host, 47);
  EXPECT_EQ(map.stageselectflg, kMapOpen);
  host.tap(88, 208);  // where stage 2 will be
  EXPECT_EQ(map.card.sl_confirm, kNoCard);
  EXPECT_EQ(dots_shown(host), 0);
  host.game().s.stagedispflg[2] = true;
  host.step();
  EXPECT_EQ(dots_shown(host), 8);

  host.tap(16, 268);
  host.step(5);
  EXPECT_EQ(map.stageselectflg, kMapDismissed);
  host.save_frame("map-dismissed");
  host.tap(24, 240);
  EXPECT_EQ(map.stageselectflg, kMapOpen);
}

TEST(StageMap, ScrollsByPictureOrBarButNotUnderACard) {
  Headless host;
  host.start_at_home(all_revealed());
  open_map(host);
  // The drags run in turn on one map, so each selx builds on the last. Pulling the picture 100 to
  // the right would give -100 and is held at 0, and 50 to the left gives 50. From y 276 to 317 the
  // bar moves 3.2 for each pixel, so 10 pixels lead to 82 and then 114. At y 318 nothing moves,
  // and the last 300 pixels would add 960 but stop at 704.
  const struct {
    Position from;
    double to;
    double selx;
  } drags[] = {{{100, 100}, 200, 0},   {{200, 275}, 150, 50},  {{100, 276}, 110, 82},
               {{100, 317}, 110, 114}, {{100, 318}, 200, 114}, {{10, 290}, 310, 704}};
  for (const auto& [from, to, selx] : drags) {
    drag(host, from, {to, from.y});
    EXPECT_EQ(host.game().map.selx, selx) << "from y " << from.y;
  }
  host.save_frame("map");
  open_card(host, 40);
  drag(host, {10, 20}, {200, 20});
  EXPECT_EQ(host.game().map.selx, 704);
}

TEST(StageCard, TellsTheDropOnceClearedAndNamesItOnceDropped) {
  Save save = all_revealed();
  // Stage 5 is cleared without its drop and stage 42 with it, while stage 2 stays uncleared and so
  // shows neither rate nor record.
  save.stageclearflg[5] = save.stageclearflg[42] = save.dropclear[42] = true;
  // The card cuts this to 61.23 seconds, where rounding would give 61.24.
  save.timeattack[42] = 61239;
  equipped_bow(save)[yumi_dropbonus] = 2;
  Headless host;
  host.start_at_home(save);
  open_card(host, 2);
  EXPECT_TRUE(host.reader.shows(u"すてーじ2にいこうとしています"));
  EXPECT_FALSE(host.reader.shows(u"ゆみでるりつ") || host.reader.shows(u"きろく"));
  host.tap(160, 220);
  open_card(host, 5);  // while the last one is still shrinking
  EXPECT_TRUE(host.reader.shows(u"17%") && host.reader.shows(u"??????"));
  host.tap(270, 70);
  EXPECT_EQ(host.game().map.card.sl_confirm, kNoCard);
  open_card(host, 42);
  EXPECT_TRUE(host.reader.shows(u"ですましーんゆみ") && host.reader.shows(u"61.23びょう"));
  host.save_frame("card");
  EXPECT_FALSE(host.game().transition.transflg);
}

TEST(StageCard, StartsItsStageAndRefusesOthersUnderTheWipe) {
  Headless host;
  const Game& game = host.game();
  host.start_at_home(all_revealed());
  start_stage(host, 37);
  EXPECT_LT(game.transition.trani, kDungeonWipe);
  // The 904 is a place on the picture, so the scroll offset is taken off to get the place on the
  // screen.
  host.tap(904 - game.map.selx, 224);  // stage 38
  EXPECT_EQ(host.step_until([&] { return game.phase == phase_battle; }), 10);
  EXPECT_EQ(game.battle.genstage, 37);
  EXPECT_EQ(game.map.stageselectflg, kMapClosed);
}

TEST(StageCard, LeadsUndergroundUnderAWipeOfItsOwn) {
  Headless host;
  host.start_at_home(all_revealed());
  start_stage(host, 12);
  EXPECT_EQ(host.game().transition.trani, kDungeonWipe);
  host.step_to(phase_dungeon, 30);
}

}  // namespace
}  // namespace vostrel
