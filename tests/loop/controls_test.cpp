/*
 * Drives the battle controls with a simulated finger and checks the walking, the arrows, the
 * special moves and the gauge and shutter drawings. A shot is a fixed sequence of grab, aim and
 * let_go, each of which steps one frame so that the game reads that state before the next one. A
 * special shot also turns the aim right round between grabbing and releasing. The tests then read
 * the projectile and enemy slots of the shared game, or the cells drawn in the last frame.
 */
#include <gmock/gmock.h>

#include "battle/projectiles.h"
#include "battle/spawn.h"
#include "core/bows.h"
#include "core/numbers.h"
#include "support/headless.h"

namespace vostrel {
namespace {

// Minus a quarter of a full turn, in radians. Screen y grows downwards, so a negative sine points
// up.
constexpr double kUp = -1.5707963267948966;

// A battle whose script has run out, so that only what a test places is in it.
class Controls : public testing::Test {
 protected:
  Controls() {
    host.start_at_home();
    host.jump_to_stage(2);
    game.battle.stagetim = 1000;
    host.step(45);
  }

  void grab() {
    host.press(160, 400);
    host.step();
  }
  void aim(double angle, double pull = 80) {
    // The finger moves opposite to the shot, as on a drawn bowstring. For kUp and a pull of 80 the
    // sine is -1, so the finger goes to (160.5, 480.5), straight below the grabbed point.
    host.move(160.5 - pull * cos(angle), 400.5 - pull * sin(angle));
    host.step();
  }
  // Swings the aim from straight up through so many eighths of a turn.
  void swing(int eighths) {
    // Each eighth is a frame of its own, so the game sees the turn in small steps. Counting from 0
    // brings the aim back to straight up first, and copysign gives the steps the direction of the
    // argument: -9 makes ten aims, running from 0 to -9 eighths.
    for (int i = 0; i <= std::abs(eighths); ++i) aim(kUp + std::copysign(i, eighths) * qp);
  }
  void let_go() {
    host.release();
    host.step();
  }
  void shoot(double angle, double pull = 80) {
    grab();
    aim(angle, pull);
    let_go();
  }
  void shoot_special(SpecialMove move, double angle, double pull = 80) {
    game.s.jhissatu = move;
    game.s.hissatugauge = 100;
    grab();
    // Nine eighths is a little more than the full turn that arming takes. The final aim comes
    // afterwards, since the swing ends in a direction of its own.
    swing(-9);
    aim(angle, pull);
    host.save_frame("armed");
    let_go();
    EXPECT_NEAR(game.s.hissatugauge, 100 - kSpecialMoves[move].hismp, 0.2);
  }

  // A pentagon that stays where it is put.
  const Actor& target(double x, double y) {
    // Slot 0 has to be free, because the new enemy is expected there; a caller that has used the
    // slots clears them first. The high t_hp keeps the target alive through many hits, and the
    // returned reference shows its current state after later steps.
    callteki(game, teki_pentagon, x, y);
    game.teki[0].t_hp = game.teki[0].t_hpmax = 1000;
    return game.teki[0];
  }

  // Returns copies in slot order, a snapshot that later steps leave unchanged. A test that follows
  // one arrow through its flight refers to its slot in game.tama instead.
  std::vector<Actor> projectiles(ProjectileKind kind) const {
    std::vector<Actor> found;
    std::copy_if(game.tama.begin(), game.tama.end(), std::back_inserter(found),
                 [kind](const Actor& actor) { return actor.t_kind == kind; });
    return found;
  }

  Headless host;
  Game& game = host.game();
  Rabbit& rabbit = game.rabbit;
};

TEST_F(Controls, AFingerKeepsItsButtonUntilItReachesTheOther) {
  host.press(40, 400);
  host.step(2);
  host.move(160, 400);  // over the pad, which it must not grab
  host.step(2);
  EXPECT_EQ(rabbit.jx, 148);
  host.move(280, 400);
  host.step(60);
  EXPECT_EQ(rabbit.jx, 308);
  // Now the other way round: a finger that began on the pad passes over the left button without
  // walking the rabbit, which stays at 308.
  let_go();
  grab();
  host.move(40, 400);
  host.step(5);
  EXPECT_EQ(rabbit.jx, 308);
}

TEST_F(Controls, ATapOnTheGroundWalksThereUnlessTheRabbitIsDown) {
  host.tap(101, 300);
  EXPECT_EQ(host.step_until([&] { return rabbit.jx == 101; }), 19);
  EXPECT_EQ(rabbit.jmuki, -1);
  rabbit.jhp = 0;
  // This frame lets the game notice that jhp is zero before the taps on the ground and on the
  // right button, neither of which may move the rabbit.
  host.step();
  host.tap(200, 300);
  host.tap(280, 400);
  EXPECT_EQ(rabbit.jx, 101);
}

TEST_F(Controls, ThePullSetsTheSpeedUpToFiftyPixels) {
  // A pull of 1 is too short to shoot, so three tries give two arrows. The pull of 80 counts as
  // 50, which makes the speeds 1.89 and 47.25.
  for (const double pull : {1, 2, 80}) shoot(kUp, pull);
  const auto arrows = projectiles(kind_ya);
  ASSERT_EQ(arrows.size(), 2);
  EXPECT_DOUBLE_EQ(arrows[0].t_speed, 2 * 0.45 * 1.05);
  EXPECT_DOUBLE_EQ(arrows[1].t_speed, 50 * 0.45 * 1.05);
  EXPECT_EQ(rabbit.jya, 8);
  EXPECT_EQ(rabbit.jmuki, -1);
}

TEST_F(Controls, ASpreadFansWhatArrowsAreLeftAndThenThePadIsDead) {
  equipped_bow(game.s)[yumi_kakusan] = 5;
  // The bow would spread five arrows, but three are left. They lie 0.15 apart around the aim, at
  // -0.15, 0 and +0.15, and all carry the move. With none left in hand, the next press does not
  // take hold of the pad.
  rabbit.jya = 3;
  shoot_special(hissatu_laser, kUp);
  const auto arrows = projectiles(kind_ya);
  ASSERT_EQ(arrows.size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(arrows[i].t_r, kUp + 0.15 * (i - 1), 1e-9);
    EXPECT_EQ(arrows[i].t_hissatu, hissatu_laser);
  }
  grab();
  EXPECT_FALSE(game.panel.ct_pad);
}

TEST_F(Controls, AFocusSendsItsArrowsTwoFramesApart) {
  callyumi(game.s, 0, yumikind_sango);
  shoot(kUp);
  const auto arrows = projectiles(kind_ya);
  ASSERT_EQ(arrows.size(), 3);
  for (int i = 0; i < 3; ++i) {
    // The timers read 1, -1 and -3: the first arrow has had its first frame, and the others wait
    // below zero, two frames behind one another.
    EXPECT_EQ(arrows[i].t_tim, 1 - 2 * i);
    EXPECT_NEAR(arrows[i].t_r, kUp, 0.05);
  }
}

TEST_F(Controls, ArmingTakesTheCostInTheGaugeAndAFullTurnOneWay) {
  game.s.jhissatu = hissatu_laser;
  // A gauge of 20 does not cover the cost, so a full turn leaves the move uncharged, though the
  // turning itself adds about 0.785 to the gauge.
  game.s.hissatugauge = 20;
  grab();
  swing(8);
  EXPECT_EQ(game.pull.hissatuflg, kUncharged);
  EXPECT_NEAR(game.s.hissatugauge, 20 + 0.157 + 0.628, 0.01);
  game.s.hissatugauge = 30;
  // The four swings cover twelve eighths, more than a whole turn, yet the way back undoes each of
  // them and the move stays at charging.
  for (int i = 0; i < 4; ++i) swing(3);  // and back each time
  EXPECT_EQ(game.pull.hissatuflg, kCharging);
  swing(9);
  // Releasing without a pull shoots nothing and spends nothing, so the next ordinary shot carries
  // the laser without another turn.
  aim(0, 0);
  let_go();  // no pull and no shot, so the ring is kept
  shoot(kUp);
  EXPECT_EQ(projectiles(kind_ya).at(0).t_hissatu, hissatu_laser);
}

TEST_F(Controls, EachArrowTakesTheBowsBeansPiercesAndBounces) {
  Bow& bow = equipped_bow(game.s);
  bow[yumi_mame] = 2;
  bow[yumi_kantu] = 1;
  bow[yumi_haneru] = 2;
  callteki(game, teki_pentagon, 160, 200);
  callteki(game, teki_pentagon, 160, 120);
  for (Actor& enemy : game.teki) enemy.t_hp = enemy.t_hpmax = 1000;
  shoot(kUp);
  EXPECT_EQ(projectiles(kind_mame).size(), 2);
  // The two beans take slots 0 and 1, which puts the arrow in slot 2. The assertion on its kind
  // guards that order before the reference is used.
  const Actor& arrow = game.tama[2];
  ASSERT_EQ(arrow.t_kind, kind_ya);
  EXPECT_EQ(arrow.t_kantu, 1);
  const Actor& near = game.teki[0];
  const Actor& far = game.teki[1];
  host.step_until([&] { return is_spent(arrow); }, 20);
  EXPECT_EQ(arrow.t_kantu, 0);
  EXPECT_LT(far.t_hp, far.t_hpmax);  // through the near one, and spent by the far one
  const int near_after_arrow = near.t_hp;
  const int far_after_arrow = far.t_hp;
  host.step_until([&] { return projectiles(kind_mame).empty(); }, 20);
  EXPECT_LT(near.t_hp, near_after_arrow);  // each bean ends in the first enemy it meets
  EXPECT_EQ(far.t_hp, far_after_arrow);

  // Both arrays are emptied so that the slots fill from 0 again and the second arrow also lands in
  // slot 2, with nothing in its way to hit.
  game.teki = {};
  game.tama = {};
  shoot(-1.2, 30);
  const Actor& bouncer = game.tama[2];
  std::vector<int> bounces_left;
  while (!is_lying(bouncer) && bouncer.t_tim < 200) {
    host.step();
    // A value is noted just when it differs from the last one, so the list shows the order of the
    // bounces however many frames lie between them. The limit on t_tim ends the loop if the arrow
    // does not come to rest.
    if (bounces_left.empty() || bounces_left.back() != bouncer.t_hane)
      bounces_left.push_back(bouncer.t_hane);
  }
  EXPECT_EQ(bounces_left, (std::vector{2, 1, 0}));
  EXPECT_TRUE(is_lying(bouncer));
}

TEST_F(Controls, TheGaugeMarksEachUseOfTheChosenMove) {
  // The gauge is 256 pixels wide and starts at x 40. A use that takes a fifth of it is 51.2
  // pixels, giving ticks at 91, 142, 193 and 244 after cutting the fractions. At a gauge of 80.5
  // the fill is cut from 206.08 to 206, while two whole uses of 102.4 make 204.
  const struct {
    SpecialMove move;
    double gauge;
    std::vector<int> ticks;
    int uses_width;
    int fill_width;
  } cases[] = {{hissatu_hibasira, 100, {91, 142, 193, 244}, 256, 256},
               {hissatu_mukuri, 100, {116, 193, 270}, 230, 256},
               {hissatu_oikake, 100, {142, 244}, 204, 256},
               {hissatu_laser, 29.9, {116, 193, 270}, 0, 76},
               {hissatu_oikake, 80.5, {142, 244}, 204, 206}};
  for (const auto& [move, gauge, ticks, uses_width, fill_width] : cases) {
    game.s.jhissatu = move;
    game.s.hissatugauge = gauge;
    host.step();
    std::vector<int> drawn_ticks;
    // Both widths start at 0 for each case, so a bar that is not drawn counts as empty, as for the
    // laser at 29.9, just short of one use.
    int uses = 0;
    int fill = 0;
    for (const auto& [cell, x, y] : host.reader.cells) {
      if (cell.sheet != buf_hissatu) continue;
      // The parts of the gauge share one sheet and are told apart by where their picture lies in
      // it, not by where they are drawn.
      if (cell.y == 48 && cell.x == 72) drawn_ticks.push_back(cut(x));
      if (cell.y == 232) uses = cell.w;
      if (cell.y == 240) fill = cell.w;
    }
    EXPECT_EQ(drawn_ticks, ticks) << move;
    EXPECT_EQ(uses, uses_width) << move;
    EXPECT_EQ(fill, fill_width) << move;
  }
}

TEST_F(Controls, TheShutterHalvesWhatIsLeftOfItsWayEachFrame) {
  // The width of each half, as the left one shows it.
  const auto shutter = [&] {
    for (const auto& [cell, x, y] : host.reader.cells) {
      if (cell.sheet == buf_gamen && cell.x >= 832 && cell.y == 0 && x == 96) return cell.w;
    }
    return 0;
  };
  std::vector<int> widths;
  for (const bool shut : {true, false}) {
    game.panel.shuflg = shut;
    for (int frame = 0; frame < 8; ++frame) {
      host.step();
      widths.push_back(shutter());
    }
  }
  // Closing covers half of the remaining gap: 32 of 64, then 16, 8 and so on, with the last single
  // pixel closed in the seventh frame. Opening halves the width down to 1 and then 0. The repeated
  // 64 and 0 show that the shutter rests at both ends.
  EXPECT_EQ(widths, (std::vector{32, 48, 56, 60, 62, 63, 64, 64, 32, 16, 8, 4, 2, 1, 0, 0}));
}

TEST_F(Controls, TheFirePillarBurnsWhatIsAboveWhereItsArrowLands) {
  // The target hangs high and to the right, and the weak shot at 45 degrees is meant to come down
  // below it.
  const Actor& enemy = target(250, 80);
  shoot_special(hissatu_hibasira, -0.785, 18);
  host.step_until([&] { return enemy.t_hp < 1000; }, 40);
  host.save_frame("special-fire-pillar");
  EXPECT_EQ(projectiles(kind_hibasira).size(), 1);
}

TEST_F(Controls, TheRevivalSendsFallenArrowsAtTheEnemyHit) {
  // Three weak shots to both sides fall and come to rest during the forty frames. The target is
  // placed after that, so they cannot hit it on their first flight.
  for (const double angle : {-0.7, -2.4, -2.2}) shoot(angle, 22);
  host.step(40);
  const Actor& enemy = target(160, 100);
  shoot_special(hissatu_mukuri, kUp);
  host.step_until([&] { return game.marks.scopetim > 0; }, 20);
  const int after_first_hit = enemy.t_hp;
  host.step(3);
  host.save_frame("special-revival");
  host.step(8);
  // Each of the three fallen arrows has to take at least 3 from the target after the first hit,
  // hence 3 * 3. Afterwards no arrow is left that is not spent.
  EXPECT_LE(enemy.t_hp, after_first_hit - 3 * 3);
  for (const Actor& arrow : projectiles(kind_ya)) EXPECT_TRUE(is_spent(arrow));
}

TEST_F(Controls, TheLaserAndTheChaserHitAgainAndAgain) {
  // The laser's target stands straight above the shot. The chaser's is 40 pixels to the side, so
  // an arrow that merely kept going up from 160 would pass beside it.
  for (const auto& [move, x] : {std::pair{hissatu_laser, 160}, {hissatu_oikake, 200}}) {
    game.teki = {};
    game.tama = {};
    const Actor& enemy = target(x, 100);
    shoot_special(move, kUp);
    host.step(22);
    host.save_frame(move == hissatu_laser ? "special-laser" : "special-chaser");
    host.step(60);
    EXPECT_LT(enemy.t_hp, 1000 - 25) << move;  // 25 is more than any one hit
  }
}

}  // namespace
}  // namespace vostrel
