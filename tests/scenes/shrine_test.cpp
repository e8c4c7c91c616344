/*
 * Visits the shrine and checks what it gives, how long it takes and how it is left. reach_shrine()
 * sets the stage and the kind of scene before it asks for the change of phase, and stops after the
 * scene's first tick. By then the save must already hold the move and the cleared stage, so an
 * early skip costs nothing. Without a skip the scene stays until OK is tapped.
 */
#include <gtest/gtest.h>

#include "core/transition.h"
#include "scenes/watching.h"

namespace vostrel {
namespace {

constexpr Area kOkButton{256, 254, 304, 302};

// Comes down the last stairs of a stage's dungeon, up to the shrine's first tick.
void reach_shrine(Headless& host, int stage, const Save& save = started_save()) {
  host.start_at_home(save);
  Game& game = host.game();
  game.battle.genstage = stage;
  game.scene.moviephase = moviephase_denju;
  trans(game, phase_movie_init, kDungeonWipe);
  await_scene(host);
}

TEST(Shrine, GivesEverythingOnItsFirstTickSoThatSkippingLosesNothing) {
  // A new move is also chosen if none was (12, 40), while an earlier choice stays (23) and a move
  // already known is not chosen (33). Stage 5 teaches nothing.
  const struct {
    int stage;
    SpecialMove known;
    SpecialMove chosen;
    SpecialMove taught;
    SpecialMove chosen_after;
  } visits[] = {
      {12, hissatu_none, hissatu_none, hissatu_hibasira, hissatu_hibasira},
      {23, hissatu_hibasira, hissatu_hibasira, hissatu_mukuri, hissatu_hibasira},
      {33, hissatu_laser, hissatu_none, hissatu_laser, hissatu_none},
      {40, hissatu_laser, hissatu_none, hissatu_oikake, hissatu_oikake},
      {5, hissatu_none, hissatu_none, hissatu_none, hissatu_none},
  };
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.stage);
    Save save = started_save();
    save.jhissatuoboe[visit.known] = true;
    save.jhissatu = visit.chosen;
    Headless host;
    reach_shrine(host, visit.stage, save);
    // From here save becomes the expected result. For stage 5 this flag was already set through
    // known.
    save.jhissatuoboe[visit.taught] = true;
    save.jhissatu = visit.chosen_after;
    save.stageclearflg[visit.stage] = true;
    EXPECT_EQ(host.game().s, save);

    host.step_to(phase_movie);
    host.tap(kSkipButton);
    EXPECT_TRUE(host.game().transition.zengameflg);
    EXPECT_EQ(host.game().transition.trani, 0);
    host.step_to(phase_menu, 30);
    EXPECT_EQ(host.stored_save(), save);
  }
}

TEST(Shrine, ShowsTheMoveAndWaitsForOk) {
  for (const bool known : {false, true}) {
    Save save = started_save();
    save.jhissatuoboe[hissatu_mukuri] = known;
    Headless host;
    Game& game = host.game();
    reach_shrine(host, 23, save);
    game.bg = bg_cave;
    EXPECT_EQ(host.step_until([&] { return host.audio.started(se_kaminari) == 1; }),
              80 + 56 + 62 + 14);
    // The first sound comes 14 ticks into a stretch of 91 and this one at its end, 77 later.
    EXPECT_EQ(host.step_until([&] { return host.audio.started(se_kaminariotosi) == 1; }), 91 - 14);
    host.tap(kOkButton);  // not there yet
    EXPECT_EQ(host.step_until([&] { return host.reader.shows(u"OK"); }), 28);
    // A long wait must not end the scene or take its text away.
    host.step(300);
    EXPECT_TRUE(
        host.reader.shows(known ? u"もうおぼえてるやつだ!" : u"あらたなひっさつわざをおぼえた!"));
    EXPECT_TRUE(host.reader.shows(Cell{buf_hissatu, 96, 0, 48, 48}));

    host.tap(kOkButton);
    EXPECT_TRUE(game.transition.zengameflg);
    EXPECT_EQ(game.transition.trani, 4);
    host.step_to(phase_menu, 30);
    // The cave's own music is the shrine's, so it plays on.
    EXPECT_TRUE(host.audio.playing(bgm_sinmiri));
    EXPECT_EQ(host.audio.started(bgm_sinmiri), 1);
  }
}

}  // namespace
}  // namespace vostrel
