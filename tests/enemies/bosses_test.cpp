/*
 * Checks the attack patterns of the bosses frame by frame. A test places a boss in an Arena, runs
 * a number of frames, and compares the logged shots, effects and minions with lists built by
 * beats(). Frames count from 0, so run(n) covers 0 to n - 1, and many numbers are written as sums
 * of the lengths of the boss's states. start_over() empties the logs and restarts the count but
 * leaves the boss as it is, which lets a test measure a later cycle from its own first frame.
 * Sound counts belong to the host and keep running.
 */
#include "enemies/arena.h"

namespace vostrel {
namespace {

void hurt_to(Actor& boss, int percent) {
  // A maximum of 100 makes t_hp read directly as a percentage.
  boss.t_hpmax = 100;
  boss.t_hp = percent;
}

TEST(BossAnkou, SpitsOneFanInEachRoundOfRockingAndSwooping) {
  Arena arena;
  arena.place_boss(teki_boss_ankou, 160, -48);
  // Ends on the very frame of the second fan: 264 frames run from 0 to 263, and 37 + 166 + 60 is
  // 263.
  arena.run(37 + 166 + 61);
  EXPECT_EQ(arena.shots.when(kind_tama), beats({{37 + 60, 37 + 166 + 60, 166, 3}}));
  EXPECT_EQ(arena.shots.of(kind_tama).at(0).t_x, 170);
}

TEST(BossTako, SquirtsMoreAsItWeakens) {
  struct Case {
    int percent;
    Frames ink;
    Frames lobs;
  };
  // Three levels of strength: one squirt every 56 frames, then every 28, and below 40 percent five
  // at once every 16 with a lob each time. Exactly 40 still belongs to the middle level.
  const std::vector<Case> cases{{60, {42, 98}, {}},
                                {40, {14, 42, 70, 98}, {}},
                                {39, beats({{8, 99, 16, 5}}), beats({{8, 99, 16}})}};
  for (const Case& c : cases) {
    Arena arena;
    hurt_to(arena.place_boss(teki_boss_tako, -48, 200, 1.57), c.percent);
    arena.run(100);
    EXPECT_EQ(arena.shots.when(kind_sumi), c.ink);
    EXPECT_EQ(arena.shots.when(kind_juryokutama), c.lobs);
  }
}

TEST(BossTako, IsWalledInOnlyOnceItHasBeenInside) {
  Arena arena;
  Actor& octopus = arena.place_boss(teki_boss_tako, -48, 200, 1.57);
  arena.run();
  EXPECT_EQ(octopus.t_x, -48);
  octopus.t_x = 100;
  // This frame is needed for the boss to register that it is inside. From then on x is held at 48
  // or more, while the first frame left it at -48.
  arena.run();
  octopus.t_x = -48;
  arena.run();
  EXPECT_EQ(octopus.t_x, 48);
}

TEST(BossKani, RunsFor133FramesThenClawsFromOverTheRabbit) {
  Arena arena;
  arena.game.rabbit.jx = 300;
  const Actor& crab = arena.place_boss(teki_boss_kani, -48, 150);
  arena.run(133);
  // t_xx grows by 1 in each frame of the run.
  EXPECT_EQ(crab.t_xx, 133);
  arena.run();
  EXPECT_EQ(crab.t_xx, 133) << "the last pass is no faster";
  arena.run_until([&] { return crab.t_xx == 0; });
  // The run ends at the rabbit's x.
  EXPECT_EQ(crab.t_x, 300);
  EXPECT_EQ(arena.shots.count(kind_osotama), 0);

  arena.start_over();
  // The rabbit moves away, but the crab attacks from where it stopped: the last shot starts at
  // 334, 34 to the right of 300.
  arena.game.rabbit.jx = 20;
  // Three phases of 16, 41 and 21 frames, and the one in which the next run gets going.
  EXPECT_EQ(arena.run_until([&] { return crab.t_xx > 0; }), 16 + 41 + 21 + 1);
  EXPECT_EQ(arena.shots.when(kind_tama), beats({{15, 15 + 39, 3, 2}}));
  EXPECT_EQ(arena.shots.of(kind_tama).back().t_x, 334);
}

TEST(BossKani, AtHalfStrengthDropsFansLateInTheRun) {
  Arena arena;
  hurt_to(arena.place_boss(teki_boss_kani, -48, 150), 50);
  arena.run(140);
  // Six fans of three, at frames 102, 108 and so on to 132; at full strength the run has none.
  EXPECT_EQ(arena.shots.when(kind_osotama), beats({{102, 132, 6, 3}}));
}

TEST(BossYagi, FiresOnArrivalThenLobsABombAndAMissile) {
  Arena arena;
  // Puts the rabbit to the right of the boss, which decides the side the bomb is thrown to.
  arena.game.rabbit.jx = 300;
  arena.place_boss(teki_boss_yagi, 150, 100);
  arena.run(92);
  EXPECT_EQ(arena.shots.when(kind_tama), Frames{0});
  EXPECT_EQ(arena.minions.when(teki_bakudan), Frames{30});
  EXPECT_EQ(arena.shots.when(kind_missle), Frames{60});
  const double lob = arena.minions.of(teki_bakudan).at(0).t_r;
  EXPECT_TRUE(-1.57 < lob && lob < 0) << "up, and toward the rabbit's side";
}

TEST(BossRahura, FiresASecondRingFromHalfStrengthDown) {
  for (const int percent : {51, 50}) {
    Arena arena;
    hurt_to(arena.place_boss(teki_boss_rahura, 160, 100, 1.57), percent);
    EXPECT_EQ(arena.run_until([&] { return arena.host.audio.started(se_hyun) > 0; }),
              81 + 31 + 8 + 1);
    // At 51 percent first and last are both 30, giving a single ring of eight; at 50 the last is
    // 40, giving a second ring ten frames later. The sound comes at the same time in both cases.
    EXPECT_EQ(arena.shots.when(kind_osotama), beats({{30, percent == 50 ? 40 : 30, 10, 8}}));
  }
}

TEST(BossRahura, LandsAndSlidesThroughTheRabbitsBlinking) {
  Arena arena;
  arena.game.battle.genstage = 14;
  Actor& pear = arena.place_boss(teki_boss_rahura, 160, 100, 1.57);
  arena.run_until([&] { return arena.host.audio.started(se_hyun) > 0; });
  // The rabbit is blinking, yet the damage below still lands: 18 for the landing and three times
  // 10 for the slide, 48 in all.
  arena.game.rabbit.jmutekitim = 10;
  pear.t_x = 130;
  pear.t_y = 300;
  pear.t_r = 1.57;
  pear.t_xx = 5.5;
  arena.run(30);
  EXPECT_THAT(slot(arena.effects.of(kind_damagenum), &Actor::t_damage),
              are_about({18, 10, 10, 10}));
  EXPECT_EQ(arena.harm(), 48);
}

TEST(BossMorino, BombsSweepsBothWaysSpiralsAndBombsAgain) {
  Arena arena;
  const Actor& spirit = arena.place_boss(teki_boss_morino, -48, 150, 1.57);
  arena.run_until([&] { return arena.host.audio.started(se_kaminari) > 0; });
  // Only the first round has the 73 frames of entry; after start_over() the bombs come at frame
  // 20.
  EXPECT_EQ(arena.minions.when(teki_bakudan), (Frames{73 + 20, 73 + 20}));
  const auto hand_shots = arena.shots.of(kind_tama);
  ASSERT_EQ(hand_shots.size(), 80U);
  // Each sweep has 40 shots. The first ends 0.82 to one side of the middle direction and the
  // second ends 0.82 to the other side.
  EXPECT_NEAR(hand_shots[39].t_r, 0.82 + 1.5 * qp, 1e-9);
  EXPECT_NEAR(hand_shots[79].t_r, -0.82 + 1.5 * qp, 1e-9);

  arena.run(101);
  EXPECT_EQ(arena.shots.count(kind_osotama), 34);
  // This total includes the sound that ended the wait above.
  EXPECT_EQ(arena.host.audio.started(se_kaminari), 13);
  EXPECT_NEAR(spirit.t_x, 157.4, 0.1);
  EXPECT_NEAR(spirit.t_y, 98.5, 0.1);

  arena.start_over();
  arena.run_until([&] { return arena.shots.count(kind_tama) > 0; });
  EXPECT_EQ(arena.minions.when(teki_bakudan), (Frames{20, 20}));
  EXPECT_EQ(spirit.t_x, 240);
}

TEST(BossKinoko, RepeatsEvery381Frames) {
  Arena arena;
  arena.place_boss(teki_boss_kinoko, 160, -48);
  // The second pass must give the same frames, which proves that the cycle is exactly 381 long.
  for (int cycle = 0; cycle < 2; ++cycle) {
    arena.start_over();
    arena.run(381);
    EXPECT_EQ(arena.shots.when(kind_tama),
              beats({{55, 75, 5, 2}, {135, 155, 5, 2}, {215, 235, 5, 2}}));
    EXPECT_EQ(arena.shots.when(kind_hanetama), beats({{285, 315, 5, 2}}));
    // The first three bombs each follow five frames after a volley: 75 to 80, 155 to 160 and 235
    // to 240.
    EXPECT_EQ(arena.minions.when(teki_bakudan), (Frames{80, 160, 240, 361}));
    const auto bombs = arena.minions.of(teki_bakudan);
    EXPECT_THAT(slot(bombs, &Actor::t_x), are_about({160, 60, 260, 160}));
    EXPECT_THAT(slot(bombs, &Actor::t_y), are_about({100, 120, 120, 156}));
  }
}

TEST(BossUfo, DescendsOnceThenLaunchesAndBouncesByTurns) {
  Arena arena;
  const Actor& ufo = arena.place_boss(teki_boss_ufo, 160, -24);
  // Covers two states of 121 frames each, 0 to 120 and 121 to 241. The frame after them opens the
  // bouncing and puts the boss at y 160.
  arena.run(242);
  EXPECT_EQ(ufo.t_y, 220);
  arena.run();
  EXPECT_EQ(ufo.t_y, 160);
  arena.run(200);
  EXPECT_EQ(arena.shots.when(kind_osotama), beats({{0, 120, 4, 3}, {121, 121, 1, 3}}));
  // Each launch comes 60 frames into its state: 121 + 60 = 181 and 363 + 60 = 423. The state from
  // 363 follows the bouncing directly, so there is no second descent.
  EXPECT_EQ(arena.minions.when(teki_ufo), beats({{181, 423, 242, 8}}));
  EXPECT_EQ(arena.shots.when(kind_hanetama), beats({{242 + 33, 242 + 120, 3}}));
  EXPECT_NEAR(arena.shots.of(kind_hanetama).at(0).t_r, -1.27, 1e-9);
}

TEST(BossMacho, StompsFiveTimesThenLeapsAndDropsBombs) {
  Arena arena;
  arena.game.rabbit.jx = 308;
  arena.host.system.next_randoms.assign(1000, 0);  // every hop is the shortest, 31 frames
  const Actor& macho = arena.place_boss(teki_boss_macho, 80, -100);
  // The fifth stomp: the first falls on frame 61 and four hops of 31 follow, which gives 185.
  constexpr int kLeap = 61 + 4 * 31;
  constexpr int kBombs = kLeap + 13;
  arena.run(kBombs + 62);
  // Landings throw up eight effects each: the arrival at 26, then the five stomps, then two more
  // after the bombs, the last on the final frame of the run.
  EXPECT_EQ(arena.effects.when(kind_baku),
            beats({{26, 26, 1, 8}, {61, kLeap, 31, 8}, {kBombs + 50, kBombs + 61, 11, 8}}));
  EXPECT_EQ(arena.minions.when(teki_bakudan), (Frames{kBombs, kBombs, kBombs}));
  EXPECT_EQ(arena.minions.of(teki_bakudan).at(0).t_y, -55);
  // The bombs fall on the rabbit's side of the screen, while the boss itself ends at the far left.
  EXPECT_GT(arena.minions.of(teki_bakudan).at(0).t_x, 200);
  EXPECT_EQ(macho.t_x, 48);
}

TEST(BossMacho, HurtsOnlyARabbitUnderfootThatIsNotBlinking) {
  struct Case {
    double x;
    int blinking;
    int harm;
  };
  // The reach is just under 24 to the side of the rabbit at 160: 23.9 away hurts, 24 does not. In
  // the third case the boss lands right on it, but the blinking protects it.
  for (const Case& c : {Case{183.9, 0, 21}, Case{184, 0, 0}, Case{160, 1, 0}}) {
    Arena arena;
    arena.game.battle.genstage = 25;
    arena.game.rabbit.jmutekitim = c.blinking;
    arena.place_boss(teki_boss_macho, c.x, -100);
    // The landing is on frame 26, the last of these 27.
    arena.run(27);
    EXPECT_EQ(arena.harm(), c.harm);
  }
}

TEST(BossDenkimanju, RepeatsEvery394Frames) {
  Arena arena;
  const Actor& bun = arena.place_boss(teki_boss_denkimanju, 160, -100);
  // Skips the entry, so that the count starts with the cycle itself.
  arena.run_until([&] { return bun.t_ai != 0; });
  // The two cycles differ only in these clouds: 3 come at frames 81 to 121, and in the next cycle
  // 6 come at 81 to 181.
  for (const int drift_clouds : {3, 6}) {
    arena.start_over();
    arena.frame = 1;  // frame 0 is the one that ended the entry, or the cycle before
    arena.run(394);
    EXPECT_EQ(arena.shots.when(kind_tama), beats({{16, 48, 4, 2}, {358, 394, 12}}));
    EXPECT_EQ(arena.shots.when(kind_osotama), beats({{394, 394, 1, 10}}));
    EXPECT_EQ(arena.shots.when(kind_kaminari), beats({{50, 50, 1, 2}, {232, 232 + 96, 8}}));
    EXPECT_EQ(arena.minions.when(teki_kumo),
              beats({{81, 81 + 20 * (drift_clouds - 1), 20}, {343, 343, 1, 4}}));
  }
}

TEST(BossDenkimanju, LeaksCloudsOnceHurtEvenOnItsWayIn) {
  for (const int percent : {91, 90}) {
    Arena arena;
    hurt_to(arena.place_boss(teki_boss_denkimanju, 160, -100), percent);
    arena.run(40);
    // One cloud every 15 frames from 90 percent down. The boss is still entering during these 40
    // frames.
    EXPECT_EQ(arena.minions.when(teki_kumo), (percent == 90 ? Frames{5, 20, 35} : Frames{}));
  }
}

TEST(BossTaketonbo, OpensEachAttackInTheFrameThatEndsTheLast) {
  Arena arena;
  arena.place_boss(teki_boss_taketonbo, 368, 200);
  arena.run(491);
  // Frames 100, 300 and 460 each stand in two lists, because the closing shot of one attack and
  // the opening shot of the next share a frame. The shot at 490 starts the second round, fired in
  // the opposite direction.
  EXPECT_EQ(arena.shots.when(kind_juryokutama), beats({{0, 100, 10}, {490}}));
  EXPECT_EQ(arena.shots.when(kind_hanetama), beats({{100, 300, 20}}));
  EXPECT_EQ(arena.shots.when(kind_osotama), beats({{300, 460, 4, 4}}));
  EXPECT_EQ(arena.shots.when(kind_kaminari), beats({{460, 480, 2}}));
  EXPECT_EQ(arena.shots.of(kind_juryokutama).front().t_r, 0);
  EXPECT_EQ(arena.shots.of(kind_juryokutama).back().t_r, 3.14);
}

TEST(BossSensya, AssaultsThenPatrols) {
  Arena arena;
  const Actor& tank = arena.place_boss(teki_boss_sensya, -48, 200);
  arena.run(301);
  // The two waits prove that the patrol reaches both sides.
  arena.run_until([&] { return tank.t_x < 64; });
  arena.run_until([&] { return tank.t_x > 256; });
  // The waits take as long as they need, so this runs only what is left up to 567 frames. The last
  // one, 502 + 64, holds the first shots of the second assault.
  arena.run(502 + 65 - arena.frame);
  EXPECT_EQ(arena.shots.when(kind_tama), beats({{64, 200, 4, 2}, {502 + 64, 502 + 64, 1, 2}}));
  EXPECT_EQ(arena.shots.when(kind_missle), beats({{80, 200, 40}}));
  EXPECT_EQ(arena.shots.when(kind_osotama), beats({{201 + 92, 201 + 300, 4, 2}}));
}

TEST(BossRahuresia, WaitsUntilItsLastFluffIsGone) {
  Arena arena;
  // Uses place() and not place_boss(), so the fluffs stay in the pool as living enemies. The boss
  // takes slot 0 and its three fluffs slots 1 to 3.
  arena.place(teki_boss_rahuresia, -48, 200);
  EXPECT_EQ(arena.run_until([&] { return arena.enemies() == 4; }), 101);
  tekicleaner(arena.game.teki[1]);
  tekicleaner(arena.game.teki[2]);
  arena.run(300);
  // The boss and one fluff: in 300 frames nothing new was launched, though a launch takes only
  // 101.
  EXPECT_EQ(arena.enemies(), 2);
  tekicleaner(arena.game.teki[3]);
  EXPECT_EQ(arena.run_until([&] { return arena.enemies() == 4; }), 101);
}

TEST(Barrage, IsFiredWithAssortedShotsOrWithMissilesAlone) {
  // Both bosses keep to this one timetable; beats() sorts the parts into a single list. At frame
  // 170, for example, a three-way volley and a pair fall together, which makes five missiles for
  // the second boss.
  const Beat fans{110, 310, 200, 4};
  const Beat three_ways{170, 180, 10, 3};
  const Beat stream{303, 399, 3, 2};
  const auto pairs = [](int first) { return Beat{first, first + 20, 10, 2}; };

  Arena machine;
  machine.place_boss(teki_boss_strong, -48, 200);
  machine.run(450);
  EXPECT_EQ(machine.shots.when(kind_juryokutama), beats({fans}));
  EXPECT_EQ(machine.shots.when(kind_hanetama), beats({three_ways}));
  EXPECT_EQ(machine.shots.when(kind_osotama), beats({stream}));
  EXPECT_EQ(machine.shots.when(kind_tama), beats({pairs(70), pairs(170), pairs(270), pairs(370)}));
  const auto aimed = machine.shots.of(kind_tama);
  // The two shots of a pair fly parallel.
  EXPECT_EQ(aimed.at(0).t_r, aimed.at(1).t_r);

  Arena bun;
  bun.place_boss(teki_boss_misslemanju, -48, 200);
  bun.run(450);
  EXPECT_EQ(bun.shots.when(kind_missle),
            beats({fans, three_ways, stream, pairs(70), pairs(170), pairs(270), pairs(370)}));
  EXPECT_EQ(bun.effects.count(kind_kemuri), 0);
}

class King : public testing::Test, public Arena {
 public:
  // Arena is a base class, so it is complete before this member is set up. The reference stays on
  // the last enemy slot through both forms.
  Actor& king = place_boss(teki_boss_king, 160, -100);

  // Runs to the end of the first frame with arms.
  void beat_first_form() {
    king.t_hp = 0;
    // Regeneration takes 122 frames, 0 to 121.
    run(122);
    start_over();
  }
};

TEST_F(King, FliesThroughFiveAttacks) {
  run_until([&] { return shots.count(kind_kaminari) > 0; });
  EXPECT_EQ(minions.when(teki_ufo), beats({{181, 181, 1, 8}}));
  EXPECT_EQ(shots.when(kind_hanetama), beats({{242 + 32, 242 + 120, 8}}));
  EXPECT_EQ(shots.when(kind_missle), beats({{363 + 45, 363 + 75, 5}}));
  run(85);
  EXPECT_EQ(shots.count(kind_kaminari), 5);
  // 96 shots fired in threes and 31 more.
  EXPECT_EQ(shots.count(kind_osotama), 32 * 3 + 31);
  EXPECT_NEAR(king.t_x, -12, 1);
  EXPECT_NEAR(king.t_y, 129, 1);

  start_over();
  run(5);
  EXPECT_EQ(shots.when(kind_osotama), (Frames{3, 3, 3}));
}

TEST_F(King, RegeneratesToTwiceItsStrengthWhateverHitsIt) {
  // Kept here because regenerating doubles t_hpmax.
  const int first_strength = king.t_hpmax;
  run(50);
  start_over();
  for (int i = 0; i < 122; ++i) {
    // Even the last frame starts from -500, so the full strength checked below cannot be a sum of
    // small gains.
    king.t_hp = -500;
    run();
  }
  EXPECT_EQ(king.t_hp, 2 * first_strength);
  EXPECT_EQ(king.t_hpmax, 2 * first_strength);
  EXPECT_EQ(shots.when(kind_osotama), (Frames{0, 0, 0})) << "the first form's parting volley";
  EXPECT_EQ(shots.when(kind_hiryo), beats({{0, 120, 3}}));
  // No body falls, as the first form's end is not a death.
  EXPECT_EQ(effects.count(kind_body), 0);
}

TEST_F(King, WithArmsRepeatsEvery426Frames) {
  // 46, so the march begins at 47. The following states add up to 151, 192, 253 and 304.
  constexpr int kMarch = 31 + 16 - 1;  // the frame before each state's first
  constexpr int kHunt = kMarch + 105;
  constexpr int kSlam = kHunt + 41;
  constexpr int kRise = kSlam + 61;
  constexpr int kBeams = kRise + 51;
  beat_first_form();
  for (int cycle = 0; cycle < 2; ++cycle) {
    start_over();
    run(kBeams + 1);
    // The march strikes 18 times, at 49, 55 and so on to 151, so index 17 is its last strike. The
    // ten of the slam follow at once at 195.
    EXPECT_EQ(shots.when(kind_jimegeki),
              beats({{kMarch + 3, kHunt, 6}, {kSlam + 3, kSlam + 3, 1, 10}}));
    EXPECT_EQ(shots.of(kind_jimegeki).at(0).t_x, 6);
    EXPECT_EQ(shots.of(kind_jimegeki).at(17).t_x, 306);
    EXPECT_EQ(shots.of(kind_jimegeki).back().t_tim, -24);
    EXPECT_EQ(shots.when(kind_kaminari), beats({{kHunt + 21, kHunt + 39, 3}}));
    EXPECT_EQ(minions.when(teki_eringi), Frames{kSlam + 40});
    EXPECT_EQ(shots.when(kind_osotama), beats({{kRise + 4, kRise + 28, 4, 2}}));

    // start_over() does not reset sound counts, so the beams are measured as a difference.
    const int booms = host.audio.started(se_bo);
    run(426 - frame);
    EXPECT_EQ(host.audio.started(se_bo) - booms, 29);
    const auto strikes = shots.of(kind_jimegeki);
    EXPECT_EQ(shots.when(kind_jimegeki).back(), kBeams + 98);
    // The last two strikes lie mirrored about x 160.
    EXPECT_NEAR(strikes.back().t_x + strikes.at(strikes.size() - 2).t_x, 320, 1);
  }
}

TEST_F(King, BreaksUpFor252FramesAndOnlyThenFalls) {
  beat_first_form();
  king.t_hp = 0;
  EXPECT_EQ(run_until([&] {
              // Runs before each frame and so holds the strength at 0 through the whole break-up.
              king.t_hp = 0;
              return !king.in_use();
            }),
            252);
  EXPECT_EQ(king, Actor{});
  EXPECT_EQ(shots.when(kind_hiryo), beats({{63, 249, 3}}));
  // The body appears on the last of the 252 frames, the same one that empties the king's slot.
  EXPECT_EQ(effects.when(kind_body), Frames{251});
  EXPECT_EQ(effects.of(kind_body).at(0).t_damage, 15);
  EXPECT_NEAR(effects.of(kind_body).at(0).t_y, 119 + 25, 0.5);
  EXPECT_THAT(game.screen.bmp_data, testing::Each(0xFFFFFFFF));
}

}  // namespace
}  // namespace vostrel
