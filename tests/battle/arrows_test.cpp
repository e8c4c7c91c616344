/*
 * Shoots arrows and beans at enemies that stand still, then checks their paths, the harm done and
 * the sounds started. The tests hold references into the actor pools, so they can still read a
 * projectile's record after it is spent.
 */
#include "battle/field.h"

namespace vostrel {
namespace {

using Arrows = Field;

// With `t_kantu` at 1 the arrow gets through one enemy. The first loses 16, the second 16 * 3/4 =
// 12 and stops it, so the third, in the same line, loses nothing.
TEST_F(Arrows, APierceLeavesThreeQuartersForTheNextEnemy) {
  const Actor& first = dummy(60, 100);
  const Actor& second = dummy(140, 100);
  const Actor& third = dummy(200, 100);
  Actor& arrow = place(kind_ya, 20, 100, 0, 20);
  arrow.t_kantu = 1;
  run(10);
  EXPECT_EQ(harm(first), 16);
  EXPECT_EQ(harm(second), 12);
  EXPECT_EQ(harm(third), 0);
  EXPECT_TRUE(is_spent(arrow));
  EXPECT_EQ(arrow.t_xx, -10);
  EXPECT_DOUBLE_EQ(game.s.hissatugauge, 1.8);
}

TEST_F(Arrows, CrossTheSidesLandAndArePickedUpOnTheirEleventhFrameThere) {
  const Actor& arrow = place(kind_ya, 318, 315, 0, 5);
  game.rabbit.jx = 40;
  run(1);
  EXPECT_EQ(arrow.t_x, 3);
  EXPECT_EQ(host.reader.cells.size(), 2);
  run(2);
  EXPECT_TRUE(is_lying(arrow));
  // The arrow has moved 3 * 5 from 318 and crossed the side at 320, so it lies at 13. The rabbit
  // was kept away until now.
  game.rabbit.jx = 13 + 24;
  EXPECT_EQ(lifetime(arrow), 10);
  EXPECT_EQ(game.rabbit.jya, 11);
}

TEST_F(Arrows, EveryBounceAndTheLandingRaiseAPillarThatBurnsFiveTimes) {
  const Actor& above = dummy(60 + 32, -200);
  const Actor& beside = dummy(60 + 33, -200);
  Actor& arrow = place(kind_ya, 60, 300, 0, 0, 17);
  arrow.t_hane = 3;
  arrow.t_hissatu = hissatu_hibasira;
  run(100);
  EXPECT_TRUE(is_lying(arrow));
  // Three bounces and the landing give 4 pillars, each burning 5 times for 5, whatever the arrow's
  // own 17. The enemies hang far above the arrow, so only a pillar can reach them, up to 32 to the
  // side.
  EXPECT_EQ(harm(above), 4 * 5 * 5);
  EXPECT_EQ(harm(beside), 0);
  EXPECT_EQ(lifetime(place(kind_hibasira, 0, jimen)), 20);
}

TEST_F(Arrows, ALaserEndsAfterEightReboundsAndAChaserAfterNineHits) {
  Actor& laser = place(kind_ya, 160, 50, 0, 40);
  laser.t_hissatu = hissatu_laser;
  run(67);
  EXPECT_EQ(laser.t_y, 50);
  run(3);
  EXPECT_GT(laser.t_y, 50);
  tamacleaner(laser);

  const Actor& boss = dummy(250, 80, teki_boss_ankou);
  Actor& chaser = place(kind_ya, 20, 200, -1.57, 20);
  // The limit on `t_tim` ends the loop even if the chaser never spends its move.
  chaser.t_hissatu = hissatu_oikake;
  while (chaser.t_hissatu == hissatu_oikake && chaser.t_tim < 300) run(1);
  EXPECT_EQ(chaser.t_D, 9);
  EXPECT_GT(harm(boss), 90);
}

TEST_F(Arrows, BeansWaitGlanceOffTheGroundAndEndAtTheirFirstHit) {
  const Actor& enemy = dummy(160, 230);
  Actor& bean = place(kind_mame, 40, 300, 0.785, 20);
  bean.t_tim = -6;
  run(5);
  EXPECT_EQ(bean.t_x, 40);
  run(1);
  // A step of 20 at 0.785 would reach about 314.14; the glance puts the bean at exactly 314.
  EXPECT_EQ(bean.t_y, 314);
  EXPECT_EQ(host.audio.started(se_missle), 0);
  lifetime(bean);
  EXPECT_EQ(host.audio.started(se_missle), 1);
  EXPECT_EQ(harm(enemy), 16);
}

TEST_F(Arrows, AKindSoundsOnceAPassAndHitsGiveWayToOtherSounds) {
  dummy(100, 100, teki_boss_ankou);
  for (int i = 0; i < 3; ++i) place(kind_ya, 100, 100).t_kantu = 3;
  run(1);
  EXPECT_EQ(host.audio.started(se_hassya), 1);
  EXPECT_EQ(host.audio.started(se_basi), 0);
  run(7);
  EXPECT_EQ(host.audio.started(se_basi), 1);
  // Set by hand with a direct call of `tamadisp`, because `run` would put `stcount` back to 0. The
  // fall of `t_kantu` to 0 proves that the hit happened in silence.
  game.sound.stcount = 2;
  tamadisp(game);
  EXPECT_EQ(game.tama[0].t_kantu, 0);
  EXPECT_EQ(host.audio.started(se_basi), 1);
}

}  // namespace
}  // namespace vostrel
