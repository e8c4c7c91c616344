/*
 * Scripts the random rolls, calls takara directly and checks the bag and the flags, once for a bow
 * dropped in battle and once for a chest in a stage.
 */
#include "battle/treasure.h"

#include "battle/field.h"
#include "core/bows.h"

namespace vostrel {
namespace {

using Treasures = Field;

TEST_F(Treasures, DropOnlyOnAReplayAndBelowTheRate) {
  game.battle.genstage = 46;
  equipped_bow(game.s)[yumi_dropbonus] = 5;
  // With a drop bonus of 5 the limit lies between 0.245 and 0.255. The dropping case must stay
  // last: the cases share one game, and a drop fills bag slot 1 and sets dropclear[46].
  const struct {
    bool cleared;
    double roll;
    bool drops;
  } cases[] = {{false, 0, false}, {true, 0.255, false}, {true, 0.245, true}};
  for (const auto& [cleared, roll, drops] : cases) {
    game.s.stageclearflg[46] = cleared;
    host.system.next_randoms = {roll};
    takara(game, dummy(160, 100));
    EXPECT_EQ(game.s.yumi[1][yumi_kind], drops ? yumikind_torajima : 0);
    EXPECT_EQ(game.s.dropclear[46], drops);
    EXPECT_EQ(game.tama[0].in_use(), drops);
  }
}

TEST(Chest, OpensOnceStillAndOwnsUpToAFullBag) {
  for (const bool full : {false, true}) {
    Save save = started_save();
    save.stageclearflg[2] = true;
    // Copies of the starting bow leave no free slot, so a chest bow written over one of them would
    // show in the comparison below.
    if (full) save.yumi.fill(save.yumi[0]);
    Headless host;
    Game& game = host.game();
    host.start_at_home(save);
    host.jump_to_stage(2);
    host.system.next_randoms = {0, 0.6};
    takara(game, {.t_x = 200, .t_y = 100});
    host.step_until([&] { return host.reader.shows(bow_icon(yumikind_simasima)); }, 150);
    host.step(20);
    host.save_frame(full ? "chest-full-bag" : "chest");
    EXPECT_EQ(host.reader.shows(u"これいじょうもてないと"), full);
    EXPECT_EQ(game.rabbit.takaraflg, full ? kTreasureNotice : kTreasureBagged);
    EXPECT_EQ(game.s.yumi == save.yumi, full);
  }
}

}  // namespace
}  // namespace vostrel
