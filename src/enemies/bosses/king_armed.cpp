// The king with arms pounds its way across the field, hunts the rabbit with a hand full of
// lightning, slams the ground, and brings two beams down. Every state poses the arms itself.
#include "enemies/bosses/king.h"
#include "enemies/deaths.h"

namespace vostrel {
namespace {

// The values index kSteps, so the two lists must keep the same order. The states follow one
// another as listed and kBeaming leads back to kGathering, while kMarching enters itself again for
// each blow until the king has crossed the field.
enum State { kGathering, kWindingUp, kMarching, kHunting, kSlamming, kRaisingArms, kBeaming };
constexpr Cell kBody{buf_boss, 768, 672, 96, 96};
constexpr Cell kOpenHand{buf_boss, 384, 768, 96, 112};
constexpr Cell kBeam{buf_boss, 992, 672, 32, 64};
constexpr double kHighY = jimen / 2.0 - 60;
constexpr double kLowY = jimen / 2.0 + 60;
constexpr int kStrikeDamage = 20;

// How much of a swing is still to come: 1 in a state's first frame, then quickly less.
double swing_left(const Actor& king) { return 2.0 / (king.t_tim + 1); }

Cell flickering_hand(const Actor& king) { return kOpenHand.frame(king.t_tim % 3); }

// While `swing_left` falls from 1 toward 0, the hand climbs from the king's own height to 64
// pixels above it and the arm turns by up to one radian. At t_tim 3 the swing is 0.5, so the hand
// is 32 up and the turn is half a radian.
void draw_raised_arm(Game& game, const Actor& king, int side, double reach,
                     const Cell& arm = kFist) {
  const double s = swing_left(king);
  draw_arm(game, arm, side, at(king, side * reach, -64 + 64 * s), side * (s - 1));
}

void draw_pounding_arm(Game& game, const Actor& king, int side, double reach) {
  const double s = swing_left(king);
  // At swing 1 the fist is level with the king, and as the swing nears 0 it comes down to jimen.
  // At t_tim 3 it is halfway. The last term makes it tremble by a pixel.
  const Point fist{king.t_x + side * (reach + 32 * s),
                   jimen - s * (jimen - king.t_y) + king.t_tim % 2};
  draw_arm(game, kFist, side, fist, side * 0.2 * s);
}

// The body follows each blow down and comes up again.
void lunge(Game& game, Actor& king) {
  // Half the distance to kLowY is closed in each call, then the swing adds its own push. That push
  // is downward at t_tim 1 (22.8) and 2 (6.8) and upward from 3 on (-1.2), so in a long state the
  // body settles roughly 50 pixels above kLowY.
  king.t_y += 0.5 * (kLowY - king.t_y);
  king.t_y += 48 * (swing_left(king) - 0.525);
  if (king.t_tim == 1) play(game, se_kemuri);
}

void strike_ground(Game& game, double x, int delay, int damage) {
  calltama(game, kind_jimegeki, x, jimen, -delay, 0, 0, damage);
}

void gather(Game& game, Actor& king) {
  const int t = king.t_tim;
  step_toward(king, kThrone, 6);
  for (const int side : {kLeft, kRight}) {
    draw_arm(game, flickering_hand(king), side, at(king, side * 64, 2 * sin(0.2 * t)),
             -side * 0.1 * sin(0.1 * t));
  }
  enter_after(king, 30, kWindingUp);
}

void wind_up(Game& game, Actor& king) {
  // t_C is shared: here and in `march` it says whose blow is next, in `raise_arms` and `beam` it
  // is the beam's width. Each use has to set it on the way in.
  double& right_fist_next = king.t_C;
  const double s = swing_left(king);
  ease_toward(king, {96, kHighY}, 0.25);
  draw_raised_arm(game, king, kLeft, 64);
  draw_arm(game, kFist, kRight, at(king, 32 + 32 * s, 32 - 32 * s), 0.2 * s);
  if (enter_after(king, 15, kMarching)) {
    // Without this the width left over from the last beam would read as "right fist next".
    right_fist_next = 0;
    // The march starts from the left edge, wherever the easing toward 96 had brought the king.
    king.t_x = 48;
  }
}

void pound(Game& game, const Actor& king, int side) {
  const Point spot{king.t_x + 48 * side, jimen};
  play(game, se_bo);
  play(game, side == kLeft ? se_gasyan : se_basi);
  for (const double angle : {0.0, -3.14}) explode(game, spot, 0, angle, 4);
  strike_ground(game, spot.x, 0, kStrikeDamage);
}

void march(Game& game, Actor& king) {
  double& right_fist_next = king.t_C;
  const int pounding = right_fist_next == 0 ? kLeft : kRight;
  king.t_x += 2;
  lunge(game, king);
  for (const int side : {kLeft, kRight}) {
    if (side == pounding) {
      draw_pounding_arm(game, king, side, 32);
    } else {
      draw_raised_arm(game, king, side, 32);
    }
  }
  // The blow lands on the third frame, when the push in `lunge` has just turned upward.
  if (king.t_tim == 3) pound(game, king, pounding);
  // Entering its own state starts t_tim afresh, which replays the swing, the lunge and the pound
  // with the other fist.
  if (enter_after(king, 5, kMarching)) flip(right_fist_next);
  // Tested last, so that it overrides a new blow begun just above. At 2 pixels a frame the way
  // from 48 to beyond 256 takes 105 frames.
  if (king.t_x > 256) enter(king, kHunting);
}

// It stops following the rabbit just before the bolts begin, which is the moment to run.
void hunt(Game& game, Actor& king) {
  int& prey_x = king.t_tage;
  const int t = king.t_tim;
  const double s = swing_left(king);
  if (t == 1) play(game, se_kaminari);
  if (t < 20) prey_x = game.rabbit.jx;
  ease_toward(king, {static_cast<double>(prey_x), kHighY}, 0.1);
  // The raised fist whirls by a full radian per frame.
  draw_arm(game, kFist, kLeft, at(king, -32, -64 + 64 * s), -t);
  draw_arm(game, kOpenHand, kRight, at(king, 64 + 32 * s, 64 - 32 * s + 2 * (t % 2)), 0.2 * s);
  if (t > 20 && every(king, 3)) {
    // Bolts three frames apart differ by 3 * 0.333 * 1.57, about a quarter turn, so their starting
    // points go round the raised fist at a distance of 32.
    fire(game, {kind_kaminari, 0, 15}, along(at(king, -32, -64), t * 0.333 * 1.57 + 1.57, 32));
  }
  enter_after(king, 40, kSlamming);
}

// It runs outward both ways, each strike under a rising column of explosions.
void send_shock_wave(Game& game, double x) {
  play(game, se_kaminariotosi);
  explosion_ring(game, {x, jimen}, kGrandBulge);
  for (int step = 0; step < 5; ++step) {
    const int reach = 16 + 16 * step;
    // Strikes and explosions of a step share this delay, so the damage keeps pace with what is
    // seen: step 0 is 16 pixels out with no delay, step 4 is 80 out with a delay of 24.
    const int delay = 6 * step;
    for (int height = 0; height < 8; ++height) {
      const double y = jimen - height;
      for (const int side : {kLeft, kRight}) {
        explode(game, {x + side * reach, y}, delay + height, kUp, 5 + 6 * height);
      }
    }
    for (const int side : {kLeft, kRight}) {
      strike_ground(game, x + side * reach, delay, kStrikeDamage);
    }
  }
}

void slam(Game& game, Actor& king) {
  double& spread = king.t_r;
  const int t = king.t_tim;
  lunge(game, king);
  draw_pounding_arm(game, king, kLeft, 0);
  draw_raised_arm(game, king, kRight, 32, t < 40 ? kFist : kOpenHand);
  // The hand opens in `draw_raised_arm` on this same frame, and the release point is where that
  // raised hand has come to rest.
  if (t == 40) release(game, teki_eringi, at(king, 32, -64), 1.4, 32);
  if (t == 3) send_shock_wave(game, king.t_x);
  if (t > 0 && t < 50 && every(king, 5)) play(game, se_kaminariotosi);
  // `raise_arms` draws with the spread from its first frame but computes it only after frame 30,
  // so it has to start from 0.
  if (enter_after(king, 60, kRaisingArms)) spread = 0;
}

// A point along an arm that hangs from its shoulder, swung outward by the spread.
Point down_arm(const Actor& king, int side, double pixels) {
  const double spread = king.t_r;
  return along(at(king, side * 64, 0), kDown - side * spread, pixels);
}

void raise_arms(Game& game, Actor& king) {
  double& spread = king.t_r;
  double& beam_width = king.t_C;
  const int t = king.t_tim;
  step_toward(king, kThrone, 3);
  if (t < 30 && every(king, 4)) {
    for (const int side : {kLeft, kRight}) {
      // The two streams start 0.7 outward of straight down and close by 0.03 a frame. They are
      // parallel at about frame 23 and cross slightly after that.
      fire(game, {kind_osotama, 7, 10}, at(king, side * 64, 32),
           kDown - side * 0.7 + side * 0.03 * t);
    }
  }
  if (t > 30) {
    if (every(king, 4)) play(game, se_kaminari);
    // A sine eased from 0 at frame 30 through 1.5 at frame 45 to about 2.25 at frame 50, where the
    // arms point above the horizontal. `beam` carries on from that value.
    spread = 3 * (0.5 + 0.5 * sin(-1.57 + 3.14 / 30 * (t - 30)));
  }
  for (const int side : {kLeft, kRight}) {
    draw_arm(game, flickering_hand(king), side, down_arm(king, side, 32),
             -side * (spread + 0.1 * sin(0.1 * t)));
  }
  if (enter_after(king, 50, kBeaming)) beam_width = 0;
}

void draw_beams(Game& game, const Actor& king, double width) {
  const double spread = king.t_r;
  const int recoil = king.t_tim % 3;
  for (const int side : {kLeft, kRight}) {
    draw_arm(game, flickering_hand(king), side, down_arm(king, side, 32 - recoil), -side * spread);
  }
  // A second loop, so that both beams are drawn over both arms.
  for (const int side : {kLeft, kRight}) {
    // The 64 pixel picture is stretched six times to 384, so a centre 222 along the arm puts its
    // near end at about 30, where the hand is.
    const Point middle = down_arm(king, side, 222 - recoil);
    draw_turned(game.screen, kBeam.at(0, king.t_tim % 4), middle.x, middle.y, -side * spread, width,
                6);
  }
}

// The beams themselves are harmless; what hurts is the ground where they meet it.
void scorch_ground(Game& game, const Actor& king) {
  // Each arm's line is probed every 16 pixels, up to 240 from the shoulder, for the first point at
  // ground level. Arms raised too high find none, and nothing is struck. The right side is tried
  // second, so its strike ends the search.
  for (int i = 0; i < 16; ++i) {
    for (const int side : {kLeft, kRight}) {
      const Point point = down_arm(king, side, 16 * i);
      if (point.y < jimen) continue;
      strike_ground(game, point.x, 0, kStrikeDamage + rnd(game, 10));
      if (side == kRight) return;
    }
  }
}

void beam(Game& game, Actor& king) {
  double& spread = king.t_r;
  double& width = king.t_C;
  const int t = king.t_tim;
  step_toward(king, kThrone, 3);
  if (t < 120) width += 0.2;
  if (t == 1) play(game, se_kaminari);
  if (width > 3) {
    // Growing by 0.2 a frame and falling back to 2.4 beyond 3 makes the beam throb, with a sound
    // at each fall.
    width = 2.4;
    play(game, se_bo);
  }
  // The arms swing down from about 2.25 to just past vertical, which takes some 46 frames and
  // draws the burning spots inward across the ground.
  if (t > 30 && spread > -0.05) spread -= 0.05;
  // This outweighs the 3 pixels that `step_toward` pulls back, so the king slowly sinks.
  if (t > 60) king.t_y += 4;
  draw_beams(game, king, width);
  if (t < 100 && every(king, 2)) scorch_ground(game, king);
  // The strikes have stopped by now. The width still gains 0.2 before each halving, so it shrinks
  // toward 0.2 and not to nothing.
  if (t > 100) width *= 0.5;
  enter_after(king, 120, kGathering);
}

// By State.
constexpr std::array kSteps{gather, wind_up, march, hunt, slam, raise_arms, beam};

}  // namespace

// Draws the body alone, since the arms belong to the states. It also advances the two-picture
// flicker, so the pace depends on how often it is called.
void draw_armed_king(Game& game, Actor& king) {
  king.t_ani = king.t_ani == 0 ? 1 : 0;
  draw(game.screen, kBody.frame(king.t_ani), king.t_x - 48, king.t_y - 48 + 2 * (king.t_tim % 2));
}

// t_ai is used as an index without a check and must hold one of the State values.
void run_armed_king(Game& game, Actor& king) { kSteps[king.t_ai](game, king); }

}  // namespace vostrel
