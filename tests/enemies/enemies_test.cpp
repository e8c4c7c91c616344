/*
 * Places enemies in an Arena, runs it for a counted number of frames, and checks the shots,
 * explosions, bodies and harm that come of it. A test often keeps the reference that place
 * returned and reads it after the enemy has gone, when it shows a cleared or reused record.
 * Several results hang on the order of the pool: enemies act from the lowest record to the
 * highest, so an enemy sees at once what a lower record did in this frame, but what a higher one
 * did only in the next.
 */
#include "battle/boss_gauge.h"
#include "battle/enemy_kinds.h"
#include "core/bows.h"
#include "enemies/arena.h"

namespace vostrel {
namespace {

// Only prepares the death: the next run of the arena finds no health left and carries it out, and
// until then the enemy still holds its record. The speed is the push of the fatal shot, which
// steers the body or the halves of a fluff.
void kill(Actor& enemy, double xx = 0, double yy = -8) {
  enemy.t_hp = 0;
  enemy.t_xx = xx;
  enemy.t_yy = yy;
}

TEST(EnemyDeath, ThrowsTheBodyWithTheShotAndPaysOnePellet) {
  Arena arena;
  arena.game.battle.genstage = 9;
  equipped_bow(arena.game.s)[yumi_hiryobonus] = 50;
  Actor& fish = arena.place(teki_kiankou, 100, 100, 3.14, 2);
  arena.run();
  kill(fish, 8, 4);
  arena.run();

  EXPECT_EQ(fish, Actor{});
  EXPECT_THAT(slot(arena.shots.of(kind_hiryo), &Actor::t_damage), are_about({22 + 4}));
  const Actor body = arena.effects.of(kind_body).at(0);
  EXPECT_EQ(body.t_xx, 6);
  EXPECT_EQ(body.t_yy, -3);
  EXPECT_EQ(body.t_muki, -1);
  EXPECT_EQ(body.t_cell, (Cell{buf_teki, 192, 336, 48, 48}));
}

TEST(EnemyDeath, EveryKindPaysAndOnlySomeExplode) {
  // How many explosions a kind leaves; one that is not listed must leave none.
  const std::map<int, int> explosions{
      {teki_shield, 1},          {teki_healunit, 1},     {teki_pentagon, 1},
      {teki_happa, 1},           {teki_nekoseijin, 1},   {teki_bakudan, 8},
      {teki_boss_kinoko, 16},    {teki_boss_macho, 16},  {teki_boss_denkimanju, 16},
      {teki_boss_taketonbo, 16}, {teki_boss_sensya, 16}, {teki_boss_rahuresia, 16},
      {teki_boss_ufo, 16}};
  for (int kind = teki_ankou; kind < teki_boss_king; ++kind) {
    SCOPED_TRACE(kind);
    Arena arena;
    Actor& enemy = arena.place(static_cast<EnemyKind>(kind), 60, 100);
    kill(enemy);
    arena.run();
    EXPECT_EQ(enemy, Actor{});
    EXPECT_EQ(arena.effects.count(kind_baku), explosions.contains(kind) ? explosions.at(kind) : 0);
    EXPECT_EQ(arena.shots.count(kind_hiryo), is_boss(kind) ? 0 : 1);
    EXPECT_EQ(arena.host.reader.shows(kBarFrame), is_boss(kind));
    if (kind == teki_bakudan || kind == teki_watage1 || kind == teki_watage2) {
      EXPECT_EQ(arena.effects.count(kind_body), 0);
    } else {
      const Actor body = arena.effects.of(kind_body).at(0);
      // A boss throws no pellet in this frame. Its body carries the amount from hiryolist instead,
      // while the body of a lesser enemy carries 0.
      EXPECT_EQ(body.t_damage, is_boss(kind) ? kEnemyKinds[kind].hiryolist : 0);
      EXPECT_EQ(body.t_muki, 1) << "a facing of 0 would make the body invisible";
    }
  }
}

// The fallen boss stands in the middle of the pool, with killed and living enemies on both sides,
// so the result must not depend on whether a record comes before or after it. The pellets at 40
// and 240 belong to the killed, the explosions at 80 and 160 to the swept fluff and bomb.
TEST(Sweep, TakesTheLivingUnpaidButSparesTheKilledAndOtherBosses) {
  Arena arena;
  kill(arena.place(teki_ankou, 40, 60));
  arena.place(teki_watage1, 80, 60);
  kill(arena.place(teki_boss_kani, 160, 100));
  // A bomb left to itself is gone after 152 frames, so this one is about to go off. The sweep has
  // to take it without its blast, hence one explosion and no harm.
  arena.place(teki_bakudan, 160, 290).t_tim = 151;
  kill(arena.place(teki_budou, 240, 60));
  const Actor& survivor = arena.place(teki_boss_tako, 200, 100);
  arena.run();

  EXPECT_EQ(arena.enemies(), 1);
  EXPECT_TRUE(survivor.in_use());
  EXPECT_THAT(slot(arena.shots.of(kind_hiryo), &Actor::t_x), are_about({40, 240}));
  EXPECT_THAT(slot(arena.effects.of(kind_baku), &Actor::t_x), are_about({80, 160}));
  EXPECT_EQ(arena.harm(), 0);
}

// The boss's record is cleared in the frame of its death, so its position has to be taken before
// that.
TEST(BossFall, ThrowsTheChestFromWhereTheBossWas) {
  Arena arena;
  arena.game.battle.genstage = 2;
  arena.game.s.stageclearflg[2] = true;
  equipped_bow(arena.game.s)[yumi_dropbonus] = 100;
  kill(arena.place(teki_boss_ankou, 77, 100));
  arena.run();
  EXPECT_THAT(slot(arena.shots.of(kind_takarabako), &Actor::t_x), are_about({77}));
}

TEST(SmallBar, ShowsOnlyUnderAHurtEnemy) {
  constexpr Cell kFrame{buf_tama, 288, 192, 48, 4};
  Arena arena;
  Actor& leaf = arena.place(teki_happa, 100, 100);
  arena.run();
  EXPECT_FALSE(arena.host.reader.shows(kFrame));

  leaf.t_hpmax = 100;
  leaf.t_hp = 49;
  arena.run();
  EXPECT_TRUE(arena.host.reader.shows(kFrame));
  // The fill is drawn last, so it is the latest cell. Its width is 48 * 49 / 100 = 23.52, cut to
  // 23, and its left edge is 100 - 48 / 2 = 76.
  const auto fill = arena.host.reader.cells.back();
  EXPECT_EQ(fill.cell, (Cell{buf_tama, 288, 196, 23, 4}));
  EXPECT_EQ(fill.x, 76);
  EXPECT_EQ(fill.y, 124);
}

TEST(Fluff, SplitsAcrossTheShotAndOnlyHigherRecordsMoveAtOnce) {
  Arena arena;
  // Holds record 0 while the fluff is placed, which puts the fluff in record 1. Clearing it
  // afterwards leaves one free record below the fluff and others above it.
  Actor& gap = arena.place(teki_happa, 0, 0);
  kill(arena.place(teki_watage1, 160, 100), 0, -8);
  tekicleaner(gap);
  arena.run();
  const auto& pool = arena.game.teki;
  // The half in record 0 lies behind the frame's walk through the pool and stays at 160 until the
  // next frame. The half in record 2 is still ahead and moves its 3 pixels at once. Record 1 was
  // still taken by the dying fluff when the halves were placed.
  EXPECT_EQ(pool[0].t_kind, teki_watage2);
  EXPECT_EQ(pool[0].t_x, 160);
  EXPECT_FALSE(pool[1].in_use());
  EXPECT_NEAR(pool[2].t_x, 163, 0.01);
  arena.run();
  EXPECT_NEAR(pool[0].t_x, 157, 0.01);

  arena.run_until([&] {
    for (Actor& fluff : arena.game.teki) fluff.t_hp = 0;
    return arena.enemies() == 0;
  });
  // One watage1, its two halves and their four halves pay a pellet each: 1 + 2 + 4 = 7.
  EXPECT_EQ(arena.shots.count(kind_hiryo), 7);
}

// The dying fluff keeps its record until after the split, so not even its own place is free for a
// half. It is emptied afterwards, which leaves one enemy fewer than the pool holds.
TEST(Fluff, LeavesNoHalvesInAFullPoolButStillPays) {
  Arena arena;
  kill(arena.place(teki_watage1, 160, 100));
  while (arena.enemies() < teki_kazu) arena.place(teki_happa, 0, 0);
  arena.run();
  EXPECT_EQ(arena.enemies(), teki_kazu - 1);
  EXPECT_EQ(arena.shots.count(kind_hiryo), 1);
}

TEST(Fluff, LurchesAwayFromAWallThatItHasMet) {
  Arena arena;
  const Actor& fluff = arena.place(teki_watage3, 295, 100, 0, 4);
  arena.run(30);
  const double before = fluff.t_x;
  arena.run();
  EXPECT_EQ(fluff.t_x, before - 4);
}

// The cases at 215 and 216 lie on either side of the edge of the bomb's reach. The third rests on
// jmutekitim still being set when the bomb goes off, 152 frames later. A hit adds one explosion to
// the bomb's own eight.
TEST(Bomb, HurtsWithinReachUnlessTheRabbitBlinks) {
  struct Case {
    double x;
    int blinking;
    int harm;
  };
  // It lies 8 pixels lower than the rabbit's centre.
  for (const Case& c : {Case{215, 0, 23}, Case{216, 0, 0}, Case{160, 1, 0}}) {
    Arena arena;
    arena.game.battle.genstage = 13;
    arena.game.rabbit.jmutekitim = c.blinking;
    const Actor& bomb = arena.place(teki_bakudan, c.x, 302);
    EXPECT_EQ(arena.run_until([&] { return !bomb.in_use(); }), 152);
    EXPECT_EQ(arena.harm(), c.harm);
    EXPECT_EQ(arena.effects.count(kind_baku), c.harm > 0 ? 9 : 8);
    EXPECT_EQ(arena.shots.count(kind_hiryo), 0);
  }
}

// As y grows downwards, 1.57 sends the bomb down and -1.57 sends it up. Losing a point of health
// stands for a hit. Both must end up rising fast: the first because it is knocked up, the second
// because its climb is left alone.
TEST(Bomb, IsKnockedUpOnlyWhileItFalls) {
  for (const double angle : {1.57, -1.57}) {
    Arena arena;
    Actor& bomb = arena.place(teki_bakudan, 160, 100, angle, 6);
    arena.run();
    --bomb.t_hp;
    arena.run();
    EXPECT_LT(bomb.t_yy, -4);
  }
}

TEST(Eringi, CrashesBackflipsAndWalksOffUnpaid) {
  Arena arena;
  const Actor& eringi = arena.place(teki_eringi, 280, 286, 1.4, 32);
  arena.run_until([&] { return !eringi.in_use(); });
  EXPECT_EQ(arena.effects.when(kind_baku), (Frames{0, 0, 0}));
  EXPECT_EQ(arena.effects.when(kind_kirari), beats({{20, 51}}));
  EXPECT_EQ(arena.shots.count(kind_hiryo), 0);
  EXPECT_EQ(arena.harm(), 0);
}

TEST(Eringi, TacklesOnlyARabbitThatIsNotBlinking) {
  Arena arena;
  arena.game.battle.genstage = 46;
  arena.game.rabbit.jmutekitim = 1;
  const Actor& eringi = arena.place(teki_eringi, 150, 290, 1.4, 32);
  arena.run(5);
  EXPECT_EQ(arena.harm(), 0);

  arena.game.rabbit.jmutekitim = 0;
  arena.run();
  EXPECT_EQ(arena.harm(), 21);
  // The tackle itself starts the blinking, which keeps the same contact from hurting again in the
  // next frame.
  EXPECT_EQ(arena.game.rabbit.jmutekitim, 15);
  EXPECT_EQ(eringi.t_xx, -6);
  EXPECT_EQ(eringi.t_yy, -8);
}

// The two shields are closer to each other than to any leaf, yet both must choose the leaf at 160,
// 100 and settle 24 pixels below it.
TEST(Shield, GuardsTheNearestOtherKindAndBreaksWithIt) {
  Arena arena;
  const Actor& early = arena.place(teki_shield, 150, 60);
  arena.place(teki_happa, 20, 20);
  Actor& ward = arena.place(teki_happa, 160, 100);
  const Actor& late = arena.place(teki_shield, 151, 60);
  arena.run(30);
  for (const Actor* shield : {&early, &late}) {
    EXPECT_NEAR(shield->t_x, 160, 0.01);
    EXPECT_NEAR(shield->t_y, 124, 0.01);
    EXPECT_EQ(shield->t_muki, 0);
  }
  arena.game.rabbit.jx = 12;
  arena.run();
  EXPECT_EQ(early.t_muki, -1);

  kill(ward);
  arena.run();
  // The shield in record 0 acted before its ward was cleared in this frame and breaks one frame
  // later; the one in the record above the ward breaks at once. With the ward's own pellet that
  // makes three.
  EXPECT_TRUE(early.in_use());
  EXPECT_FALSE(late.in_use());
  arena.run();
  EXPECT_FALSE(early.in_use());
  EXPECT_EQ(arena.shots.count(kind_hiryo), 3);
}

TEST(Shield, CreepsIntoViewAloneAndAdoptsWhateverHoldsItsWardsPlace) {
  Arena arena;
  const Actor& shield = arena.place(teki_shield, -24, 60);
  arena.run(400);
  EXPECT_EQ(shield.t_x, 96);

  Actor& ward = arena.place(teki_happa, 60, 100);
  arena.run(2);
  tekicleaner(ward);
  // Takes the record just freed before the shield has acted again. The shield never sees it empty,
  // so it follows the new leaf to 200 + 24 = 224.
  arena.place(teki_happa, 160, 200);
  arena.run(30);
  EXPECT_NEAR(shield.t_y, 224, 0.01);
}

TEST(SmallFry, FireOnTheirBeats) {
  struct Case {
    EnemyKind kind;
    ProjectileKind shot;
    int damage;
    Frames frames;
  };
  // The ranges given to beats include their end, and 249 is the last frame of the run: {30, 249,
  // 31} stands for 30, 61, 92 and so on up to 247.
  const std::vector<Case> cases{
      {teki_ankou, kind_tama, 5, beats({{30, 249, 31}})},
      {teki_kiankou, kind_tama, 10, beats({{30, 249, 31}})},
      {teki_kiankou, kind_osotama, 10, {76, 169}},
      {teki_budou, kind_juryokutama, 5, beats({{30, 249, 31, 3}})},
      {teki_kumo, kind_kaminari, 15, {91}},
      {teki_healunit, kind_heal, 11, beats({{41, 249, 41, 2}})},
      {teki_pentagon, kind_tama, 5, beats({{48, 112, 16}, {192, 249, 16}})},
      {teki_happa, kind_tama, 8, beats({{66, 249, 66, 3}})},
      {teki_nekoseijin, kind_juryokutama, 10, beats({{16, 48, 16}, {128, 160, 16}, {240}})},
      {teki_watage2, kind_bontama, 3, beats({{30, 249, 30}})},
      {teki_misakana, kind_missle, 7, beats({{22, 249, 66}})},
      {teki_tako, kind_sumi, 7, beats({{30, 249, 60}})},
      {teki_kanikoumori, kind_osotama, 7, beats({{60, 249, 60, 2}})},
      {teki_kanikoumori2, kind_kaminari, 10, beats({{62, 74, 6}, {146, 158, 6}, {224, 236, 6}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Arena arena;
    arena.host.system.next_randoms.assign(100, 0);  // those that leave it to chance always fire
    arena.place(c.kind, 160, 100);
    arena.run(250);
    EXPECT_EQ(arena.shots.when(c.shot), c.frames);
    // Each would also accept an empty list; the comparison of frames above rules that out.
    EXPECT_THAT(slot(arena.shots.of(c.shot), &Actor::t_damage), testing::Each(c.damage));
  }
}

TEST(SmallFry, PentagonAndCatKeepTheirOrderOfFire) {
  Arena arena;
  arena.place(teki_pentagon, 160, 100);
  arena.place(teki_nekoseijin, 100, 294);
  // Long enough for the pentagon's five shots, on frames 48 to 112, and the cat's first four, on
  // 16, 32, 48 and 128. The pentagon closes in on 1.57 from both sides, and the cat alternates by
  // 0.3 around -1.57.
  arena.run(130);
  EXPECT_THAT(slot(arena.shots.of(kind_tama), &Actor::t_r),
              are_about({0.87, 2.27, 1.22, 1.92, 1.57}));
  EXPECT_THAT(slot(arena.shots.of(kind_juryokutama), &Actor::t_r),
              are_about({-1.27, -1.87, -1.27, -1.87}));
}

TEST(Drifter, LeavesUnpaidOnceItIsPastTheMargin) {
  Arena arena;
  const Actor& staying = arena.place(teki_ankou, -48, 100);
  const Actor& leaving = arena.place(teki_ankou, -48.5, 100);
  arena.run();
  EXPECT_TRUE(staying.in_use());
  EXPECT_EQ(leaving, Actor{});
  EXPECT_EQ(arena.shots.count(kind_hiryo), 0);
}

TEST(Drifter, TheUfoHoldsItsFireNearTheGround) {
  for (const double y : {200, 290}) {
    Arena arena;
    arena.host.system.next_randoms = {0};
    const Actor& ufo = arena.place(teki_ufo, 100, y, 0, 7);
    arena.run(31);
    EXPECT_EQ(arena.shots.count(kind_tama), y == 200 ? 1 : 0);
    // The speed has to be 2 whatever was passed to place, here 7.
    EXPECT_NEAR(std::hypot(ufo.t_xx, ufo.t_yy), 2, 1e-9);
    EXPECT_LE(ufo.t_y, 294);
  }
}

TEST(HealUnit, MendsItselfEveryOtherFrameUpToItsMaximum) {
  Arena arena;
  Actor& unit = arena.place(teki_healunit, 160, 100);
  unit.t_hp -= 10;
  arena.run(10);
  EXPECT_EQ(unit.t_hpmax - unit.t_hp, 5);
  // Thirty frames would mend 15 points where only 5 are missing, so this shows the limit.
  arena.run(30);
  EXPECT_EQ(unit.t_hp, unit.t_hpmax);
}

TEST(Dasher, TheFishFiresTwiceADashAndOnlyAtARabbitAhead) {
  for (const int rabbit_x : {160, 40}) {
    Arena arena;
    arena.game.rabbit.jx = rabbit_x;
    arena.place(teki_sakana, 160, 20, 1.57);
    arena.run(30);
    EXPECT_EQ(arena.shots.when(kind_tama), (rabbit_x == 160 ? Frames{12, 13} : Frames{}));
  }
}

TEST(Orbiter, CirclesOnFromItsEntryPointWithoutAJump) {
  Arena arena;
  const Actor& bat = arena.place(teki_kanikoumori, -24, 91, -2.355, 96);
  arena.run(30);
  // The bat flies in level to the point at angle -2.355 on a circle of 96 around 160, 159: 160 -
  // 67.8 = 92.2 and 159 - 68 = 91. Its orbit then has to go on from there.
  EXPECT_NEAR(bat.t_x, 92.2, 3);
  EXPECT_NEAR(bat.t_y, 91, 3);
  double nearest = 96;
  double farthest = 0;
  for (int i = 0; i < 126; ++i) {
    arena.run();
    const double radius = std::hypot(bat.t_x - 160, bat.t_y - 159);
    nearest = std::min(nearest, radius);
    farthest = std::max(farthest, radius);
  }
  EXPECT_NEAR(nearest, 43.2, 0.2);
  EXPECT_NEAR(farthest, 96, 0.2);
}

}  // namespace
}  // namespace vostrel
