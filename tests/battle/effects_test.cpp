/*
 * Checks how long effects live, where a number is drawn, how often the fanfare sounds and what a
 * falling boss leaves behind.
 */
#include "battle/field.h"

namespace vostrel {
namespace {

using Effects = Field;

TEST_F(Effects, LastTheirTimeAndOnlySomeHonourADelay) {
  const struct {
    EffectKind kind;
    int delay;
    int frames;
  } cases[] = {{kind_kemuri, 3, 12},    {kind_hit, 3, 12},         {kind_hiryokemuri, 3, 18},
               {kind_kirari, 3, 11},    {kind_baku, 3, 22},        {kind_sumikemuri, 3, 15},
               {kind_clickhamon, 3, 6}, {kind_laserkemuri, 3, 14}, {kind_lvup, 0, 32},
               {kind_damagenum, 0, 36}, {kind_mizu, 0, 4}};
  // `lifetime` runs until the record is free again, so the next effect also lands in `efe[0]`.
  for (const auto& [kind, delay, frames] : cases) {
    callefe(game, kind, 100, 317, -delay);
    EXPECT_EQ(lifetime(game.efe[0]), frames) << kind;
  }
}

TEST_F(Effects, ANumberStaysOnTheScreen) {
  callnum(game, 103, 5, 100, /*heal=*/true);
  run(1);
  ASSERT_EQ(host.reader.cells.size(), 3);
  EXPECT_EQ(host.reader.cells[0].x, 0);
  EXPECT_EQ(host.reader.cells[2].x, 16);
  // Digit pictures stand 16 apart from 320, so a 3 is at 320 + 3 * 16 = 368.
  EXPECT_EQ(host.reader.cells[2].cell, (Cell{buf_tama, 368, 368, 10, 16}));
}

TEST_F(Effects, TheLevelUpFanfareRestsForTenFrames) {
  for (int i = 0; i < 3; ++i) {
    callefe(game, kind_lvup, 100, 100);
    run(5);
  }
  // The calls come at frames 0, 5 and 10: the second falls within the rest, the third just after
  // it.
  EXPECT_EQ(host.audio.started(se_lvup), 2);
}

TEST_F(Effects, AFallingBossSpillsFertiliserExceptInTheBossRush) {
  game.battle.genstage = 20;
  // The rush goes first because `ninjinexp` is not cleared between the rounds; afterwards the 600
  // points would still be there.
  for (const bool rush : {true, false}) {
    game.battle.zakobossflg = rush;
    host.system.next_randoms = {0.5};  // no bounce
    callbody(game, {buf_boss, 0, 0, 96, 96}, 160, 100, 0, 0, 1, 30);
    run(1000);
    const auto& fed = game.s.ninjinexp;
    EXPECT_EQ(fed[0] + fed[1] + fed[2] + fed[3], rush ? 0 : 15 * 40);
  }
}

}  // namespace
}  // namespace vostrel
