/*
 * Draws the rabbit in layers from the state in game.rabbit and game.pull, and steps its animation
 * counters on the way. A knocked-down rabbit takes a short path that skips everything else, the
 * invulnerability countdown included. Otherwise the pose is chosen first, because the body, face
 * and bow all depend on it, and then come the ring of a special move and the marker of the walk's
 * goal.
 */
#include "battle/rabbit.h"

#include "battle/spawn.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Cell kBody{buf_rabbit, 0, 0, chip, chip};  // row 0 stands and waters, row 1 walks
constexpr Cell kKnockedDown{buf_rabbit, 0, 144, chip, chip};
constexpr Cell kFace{buf_rabbit, 0, 704, 32, 32};
constexpr Cell kRingDot{buf_tama, 160, 160, 8, 8};
constexpr Cell kWalkMarker{buf_gamen, 632, 688, 16, 8};
constexpr int hissatuwa = 48;  // dots in the full ring of a special move

// By Treasure: plain, delighted, delighted too soon, dismayed.
constexpr std::array kFaceRows{0, 1, 1, 2};

// Pictures 0 and 1 show the fall and are passed once; after that 2 to 5 repeat.
void lie(Screen& screen, Rabbit& rabbit) {
  if (tick(rabbit.janis, 5)) ++rabbit.jani;
  if (rabbit.jani > 5) rabbit.jani = 2;
  draw(screen, kKnockedDown.frame(rabbit.jani), rabbit.jx - hchip, jy - hchip, rabbit.jmuki);
}

void sprinkle(Game& game) {
  for (int i = 0; i < 3; ++i) {
    const double angle = -0.5 - 0.5 * uniform(game);
    callefe(game, kind_mizu, game.rabbit.jx + 16, jy + 18, 0, angle, 2 + uniform(game));
  }
}

void choose_pose(Game& game) {
  Rabbit& rabbit = game.rabbit;
  const bool steered = game.panel.ct_left || game.panel.ct_right;
  if (steered || game.panel.ct_pad) rabbit.joroflg = false;
  if (!steered && rabbit.jx == rabbit.jxmoku) rabbit.jmotion = 0;
  if (rabbit.jmotion == 0) {
    rabbit.jani = rabbit.joroflg ? 1 : 0;
    if (rabbit.joroflg && tick(rabbit.jorotim, 3)) sprinkle(game);
  } else {
    if (tick(rabbit.janis, 1)) ++rabbit.jani;
    // draw_figure uses jani as an index into jfacey, which has ten entries, so it must stay within
    // 0 to 9 during a walk.
    if (rabbit.jani > 9) rabbit.jani = 0;
  }
}

// While jyoin counts down the bow keeps its angle. After that it swings back by a third of what is
// left each frame: facing right, -1.5 becomes about -1.0. A pull in progress overrides both.
void hold_bow(Game& game, int bob) {
  Rabbit& rabbit = game.rabbit;
  Pull& pull = game.pull;
  if (pull.jyoin > 0) {
    --pull.jyoin;
  } else {
    rabbit.yumir += 0.33 * ((rabbit.jmuki > 0 ? 0 : -3.14) - rabbit.yumir);
  }
  if (game.panel.ct_pad && pull.hikisa > 2) rabbit.yumir = pull.hikisar;
  draw_turned(game.screen, bow_picture(equipped_bow(game.s)[yumi_kind], pull.hikipower),
              rabbit.jx + 6 * cos(rabbit.yumir), jy + 10 + 6 * sin(rabbit.yumir) + bob,
              rabbit.yumir, 1, rabbit.jmuki);
  // Pictures above 3 play on by themselves, 4 to 5 to 0, and stop there.
  if (pull.hikipower > 3 && tick(pull.hikipowers, 1)) pull.hikipower = (pull.hikipower + 1) % 6;
}

void draw_figure(Game& game) {
  Rabbit& rabbit = game.rabbit;
  const int bob = rabbit.jmotion == 0 ? 0 : jfacey[rabbit.jani];
  const int left = rabbit.jx - hchip;
  draw(game.screen, kBody.at(rabbit.jani, rabbit.jmotion), left, jy - hchip, rabbit.jmuki);
  draw(game.screen, kFace.at(0, kFaceRows[rabbit.takaraflg]), left + 8 + rabbit.jmuki,
       jy - hchip + bob, rabbit.jmuki);
  if (rabbit.joroflg) {
    // Once the watering ends, hold_bow swings the bow on from this angle.
    rabbit.yumir = -1.57;
  } else {
    hold_bow(game, bob);
  }
}

// The ring grows with the swing of the pull; once it is armed, lights run round it.
void draw_ring(Game& game) {
  Pull& pull = game.pull;
  const bool armed = pull.hissatuflg == kArmed;
  if (armed) ++pull.hissatutim;
  const double step = std::copysign(6.28 / hissatuwa, pull.hissatur);
  // A swing of 3.14 lights 24 of the 48 dots. The first bound stops the ring at one full turn.
  for (int i = 0; i < hissatuwa && i < hissatuwa * std::abs(pull.hissatur) / 6.28; ++i) {
    const double angle = pull.hissatumotor + i * step;
    draw(game.screen, kRingDot.frame(armed ? (pull.hissatutim - i) % 4 : 0),
         game.rabbit.jx - 24 * cos(angle) - 4, jy - 24 * sin(angle) - 4);
  }
}

}  // namespace

void jikidisp(Game& game) {
  Rabbit& rabbit = game.rabbit;
  if (rabbit.makeflg != kStanding) {
    lie(game.screen, rabbit);
    return;
  }
  choose_pose(game);
  // While the timer runs, the figure shows for three frames in five; at 0 it is drawn steadily.
  if (rabbit.jmutekitim % 5 < 3) draw_figure(game);
  if (rabbit.jmutekitim > 0) --rabbit.jmutekitim;
  if (game.pull.hissatuflg != kUncharged) draw_ring(game);
  if (rabbit.jxmoku != rabbit.jx) {
    // The height follows the distance left, so the marker hops once for every 16 pixels walked.
    const double hop = std::abs(std::fmod((rabbit.jxmoku - rabbit.jx) * 0.25, 4));
    draw(game.screen, kWalkMarker, rabbit.jxmoku - 8, jimen - 12 - hop);
  }
}

}  // namespace vostrel
