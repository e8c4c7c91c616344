/*
 * Places shots, missiles, heals and fertiliser by hand and checks what they do to the rabbit, the
 * enemies and the carrots, and when they end. Only projectiles and effects move, so changes in the
 * rabbit come from the shots.
 */
#include <gmock/gmock.h>

#include "battle/field.h"

namespace vostrel {
namespace {

using Shots = Field;

TEST_F(Shots, EachKindHurtsOnceAndOnlyThePuffGetsThroughTheBlink) {
  game.battle.genstage = 10;
  for (const ProjectileKind kind :
       {kind_tama, kind_osotama, kind_hanetama, kind_juryokutama, kind_sumi, kind_kaminari,
        kind_missle, kind_jimegeki, kind_bontama}) {
    for (const int blinking : {0, 14}) {
      game.tama = {};
      game.rabbit.jhp = 30;
      game.rabbit.jmutekitim = blinking;
      place(kind, 160, 200, atan2(1, 0), 2, 5);
      run(200);
      const bool puff = kind == kind_bontama;
      const int expected = blinking > 0 ? 0 : 10;
      EXPECT_EQ(30 - game.rabbit.jhp, puff ? 3 : expected) << kind;
      // A hit for 10 adds 10 * 3 / 2 = 15 to a blink of 0, while the puff sets 7 even over a blink
      // of 14. A blink of 14 is still 14 after 200 frames, because `run` does not count it down.
      EXPECT_EQ(game.rabbit.jmutekitim, puff ? 7 : blinking + expected * 3 / 2) << kind;
    }
  }
}

TEST_F(Shots, EndInTheirOwnTimeWhenTheyMiss) {
  const struct {
    ProjectileKind kind;
    double r;
    double speed;
    int frames;
  } cases[] = {{kind_tama, 3.14, 10, 6},   {kind_hanetama, 0, 100, 16},
               {kind_hanetama, 0, 0, 302}, {kind_juryokutama, 0, 0, 101},
               {kind_kaminari, 0, 0, 32},  {kind_jimegeki, 0, 0, 12},
               {kind_heal, 0, 0, 11}};
  // The first case, for example, leaves by the left side: 20 - 6 * 10 = -40.
  for (const auto& [kind, r, speed, frames] : cases) {
    EXPECT_EQ(lifetime(place(kind, 20, 100, r, speed)), frames) << kind;
  }
}

TEST_F(Shots, TheSlowingShotDriftsBackBeforeItSpeedsUp) {
  const Actor& shot = place(kind_osotama, 0, 100, 0, 8);
  std::vector<double> steps;
  for (int frame = 1; frame <= 55; ++frame) {
    const double before = shot.t_x;
    run(1);
    if (frame <= 2 || (frame >= 11 && frame <= 15) || frame == 55)
      steps.push_back(shot.t_x - before);
  }
  // The steps are those of frames 1, 2, 11 to 15 and 55. The shot loses 0.8 a frame until it
  // stands at frame 11, drifts back, and from 0 at frame 15 gains 0.2 a frame: 40 * 0.2 = 8 at
  // frame 55.
  EXPECT_THAT(steps, testing::Pointwise(testing::DoubleNear(1e-9),
                                        {0.0, 7.2, 0.0, -0.6, -0.4, -0.2, 0.0, 8.0}));
}

TEST_F(Shots, AnArrowSetsAMissileOffUnlessItIsSpent) {
  Actor& arrow = place(kind_ya, 50, 100, 0, 10);
  const Actor& missile = place(kind_missle, 70, 110);
  spend(arrow);
  run(1);
  EXPECT_TRUE(missile.in_use());
  // Undoes `spend`, so the same arrow and missile are tried again with the arrow live.
  arrow.t_C = 0;
  run(1);
  EXPECT_FALSE(missile.in_use());
  EXPECT_DOUBLE_EQ(arrow.t_xx, 9.6);
}

TEST_F(Shots, FertiliserBetweenTwoCarrotsGoesToTheLeft) {
  lifetime(place(kind_hiryo, 104, 280));
  EXPECT_EQ(game.s.ninjinexp, (PerCarrot<Amount>{10, 0, 0, 0}));
}

TEST_F(Shots, AHealPassesOverHealersAndStopsAtFullHealth) {
  Actor& healer = dummy(100, 100, teki_healunit);
  Actor& patient = dummy(200, 100);
  healer.t_hp = patient.t_hp = 995;
  // The heal starts right on the healer, which would be the first to gain if healers were not
  // passed over.
  lifetime(place(kind_heal, 100, 100));
  EXPECT_EQ(harm(healer), 5);
  EXPECT_EQ(harm(patient), 0);
  // It shows all that it brought, though only 5 were missing.
  const auto shown = std::find_if(game.efe.begin(), game.efe.end(), [](const Actor& effect) {
    return effect.t_kind == kind_damagenum && effect.t_C == 1;
  });
  ASSERT_NE(shown, game.efe.end());
  EXPECT_EQ(shown->t_damage, 10);
}

}  // namespace
}  // namespace vostrel
