/*
 * Turns a drag on the pad into a shot. grab_bow_pad notes where the pointer went down, run_bow_pad
 * measures the pull from there each frame, and release_bow_pad shoots by the last measure and
 * resets it. The aim runs from the pointer to the start, so arrows fly opposite to the drag.
 * Swinging the aim round fills a gauge and can arm a special move, which goes off with the shot.
 * This state lives in game.pull, while ct_pad marks a pull under way.
 */
#include "loop/bow_pad.h"

#include <algorithm>

#include "battle/spawn.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Cell kPad{buf_gamen, 320, 0, 128, 112};
constexpr Cell kPullBar{buf_gamen, 704, 352, 126, 16};
constexpr Cell kAfterShot{buf_gamen, 704, 320, 128, 16};
constexpr Cell kGrabMark{buf_tama, 192, 256, 32, 32};
constexpr Cell kDragDot{buf_tama, 192, 336, 16, 16};
constexpr Cell kGaugeLabel{buf_hissatu, 48, 48, 24, 8};
constexpr Cell kGaugeTick{buf_hissatu, 72, 48, 8, 8};
constexpr Cell kGaugeUses{buf_hissatu, 0, 232, 256, 8};
constexpr Cell kGaugeFill{buf_hissatu, 0, 240, 256, 8};
constexpr Cell kGaugeGround{buf_hissatu, 0, 248, 256, 8};
constexpr Area kPadArea{96, 352, 223, 463};
constexpr int kDragDots = 12;

// Must be above zero for a chosen move: run_gauge divides by it and spaces its ticks with it.
int move_cost(const Save& save) { return kSpecialMoves[save.jhissatu].hismp; }

// Sparkles run once round the rabbit, the way that the pull was swung.
void unleash_special(Game& game) {
  Pull& pull = game.pull;
  for (int k = 0; k <= 8; ++k) {
    const double angle = pull.hikisar + std::copysign(k * 6.28 / 8, pull.hissatur);
    callefe(game, kind_kirari, game.rabbit.jx + 24 * cos(angle), jy + 24 * sin(angle), -2 * k);
  }
  pull.derujhissatu = game.s.jhissatu;
  // Paid at the shot and not when the charge begins, so a pull that run_bow_pad drops costs
  // nothing.
  game.s.hissatugauge -= move_cost(game.s);
}

// Takes up to so many arrows out of the hand, and says how many it got.
int take_arrows(Rabbit& rabbit, int wanted) {
  const int taken = std::min(wanted, rabbit.jya);
  rabbit.jya -= taken;
  return taken;
}

void fire(Game& game) {
  Pull& pull = game.pull;
  const Bow& bow = equipped_bow(game.s);
  pull.derujhissatu = hissatu_none;
  if (pull.hissatuflg == kArmed) unleash_special(game);

  // A plain bow shoots a fan of one.
  const bool plain = bow[yumi_kakusan] == 0 && bow[yumi_shuchu] == 0;
  const int fan = take_arrows(game.rabbit, plain ? 1 : bow[yumi_kakusan]);
  for (int i = 0; i < fan; ++i) {
    pull.yumidame = roll_damage(game);
    // A fan of 3 goes out at -0.15, 0 and 0.15 from the aim.
    callyaya(game, pull.hikisar - 0.075 * (fan - 1) + 0.15 * i);
  }
  // The fan is served first: with 4 arrows in hand, a fan of 3 leaves 1 for the volley.
  const int volley = take_arrows(game.rabbit, bow[yumi_shuchu]);
  for (int i = 0; i < volley; ++i) {
    pull.yumidame = roll_damage(game);
    callyaya(game, pull.hikisar - 0.05 + 0.1 * uniform(game), -2 * i);
  }
}

// Swinging fills the gauge, and more than a full turn one way arms the special move.
void swing(Game& game, double turn) {
  Pull& pull = game.pull;
  // The angle jumps where a half turn changes sign. From 3.1 to -3.1 the difference is -6.2, which
  // becomes the true small step of 0.08.
  if (turn < -3.14) turn += 6.28;
  if (turn > 3.14) turn -= 6.28;
  game.s.hissatugauge += std::abs(0.1 * turn * bonus_factor(game.s, yumi_histame));
  if (pull.hissatuflg != kCharging) return;
  pull.hissatur += turn;
  if (std::abs(pull.hissatur) > 6.28) {
    // Once armed, swing returns before it adds to this, so the sign stays and tells
    // unleash_special which way to run.
    pull.hissatur = std::copysign(6.28, pull.hissatur);
    pull.hissatuflg = kArmed;
  }
}

bool can_charge(const Game& game) {
  return game.pull.hissatuflg == kUncharged && game.s.jhissatu != hissatu_none &&
         game.s.hissatugauge >= move_cost(game.s);
}

void drag(Game& game) {
  Pull& pull = game.pull;
  const double dx = static_cast<double>(pull.hikihajimex) - game.pointer.mousex;
  const double dy = static_cast<double>(pull.hikihajimey) - game.pointer.mousey;
  double hikimaesar = pull.hikisar;  // the aim of the frame before
  pull.hikisa = length(dx, dy);
  pull.hikisar = atan(dy, dx);
  if (pull.hikisa > 2) {
    game.rabbit.jmuki = std::abs(pull.hikisar) <= 1.57 ? 1 : -1;
    if (can_charge(game)) {
      pull.hissatuflg = kCharging;
      pull.hissatumotor = pull.hikisar + 3.14;
      pull.hissatur = 0;
      pull.hissatutim = 200;
      // Makes this frame's turn zero, so the jump to the first aim counts neither for the ring nor
      // for the gauge.
      hikimaesar = pull.hikisar;
    }
  }
  swing(game, pull.hikisar - hikimaesar);
  // A pull of 10 gives 1, 20 gives 2, and 30 gives 3, the most there is while dragging.
  pull.hikipower = std::min(cut(std::ceil(0.07 * pull.hikisa)), 3);
}

void draw_drag(Game& game) {
  const int x = game.pull.hikihajimex;
  const int y = game.pull.hikihajimey;
  const double dx = static_cast<double>(game.pointer.mousex) - x;
  const double dy = static_cast<double>(game.pointer.mousey) - y;
  // The dots reach no further than hikisamax, however far the pointer goes. The first lies on the
  // start and the last one step short of the end.
  const double spacing = std::min<double>(length(dx, dy), hikisamax) / kDragDots;
  const double angle = atan(dy, dx);
  draw(game.screen, kGrabMark, x - 16, y - 16);
  for (int k = 0; k < kDragDots; ++k) {
    draw(game.screen, kDragDot.frame(k), x + k * spacing * cos(angle) - 8,
         y + k * spacing * sin(angle) - 8);
  }
}

}  // namespace

void release_bow_pad(Game& game) {
  Pull& pull = game.pull;
  if (game.pointer.leftclick || !game.panel.ct_pad) return;
  game.panel.ct_pad = false;
  if (game.phase == phase_battle) {
    if (pull.hikisa < 2) return;  // no shot, and a charged ring stays for the next pull
    fire(game);
  }
  pull.hikipower = 4;
  pull.jyoin = 15;
  pull.hikisa = 0;
  pull.hissatuflg = kUncharged;
}

void grab_bow_pad(Game& game) {
  Panel& panel = game.panel;
  if (panel.ct_pad || panel.ct_left || panel.ct_right || panel.shuflg) return;
  if (game.rabbit.jya <= 0 || !held_in(game, kPadArea)) return;
  panel.ct_pad = true;
  game.pull.hikihajimex = game.pointer.mousex;
  game.pull.hikihajimey = game.pointer.mousey;
  // A press let go before any drag then measures 0, which release_bow_pad takes as no shot.
  game.pull.hikisa = 0;
  game.pull.hikisar = 0;
}

void run_bow_pad(Game& game) {
  Pull& pull = game.pull;
  if (game.panel.ct_pad && game.phase != phase_battle) {
    game.panel.ct_pad = false;
    pull.hissatuflg = kUncharged;
    pull.hikisa = 0;
    pull.hikipower = 0;
  }
  if (game.panel.ct_pad && game.rabbit.makeflg == kStanding) drag(game);
  if (game.rabbit.jya > 0) {
    // drag sets hikipower from 0 to 3, which picks at(0, 0) to at(0, 3); the 4 left by a release
    // picks at(1, 0).
    draw(game.screen, kPad.at(pull.hikipower / 4, pull.hikipower % 4), kPadCorner.x, kPadCorner.y);
  }
}

void run_gauge(Game& game) {
  constexpr double kLeft = 40;
  constexpr double kTop = 328;
  double& gauge = game.s.hissatugauge;
  gauge = std::min<double>(gauge, hissatugaugemax);
  if (game.s.jhissatu == hissatu_none) return;

  const int cost = move_cost(game.s);
  const double use_width = 256.0 / hissatugaugemax * cost;
  draw(game.screen, kGaugeLabel, 15, kTop);
  draw(game.screen, kGaugeGround, kLeft, kTop);
  draw(game.screen, kGaugeFill.with_width(cut(256 * gauge / hissatugaugemax)), kLeft, kTop);
  // Whole uses only: a gauge of 70 at a cost of 30 gives 2.
  const int uses = cut(gauge) / cost;
  draw(game.screen, kGaugeUses.with_width(cut(use_width * uses)), kLeft, kTop);
  for (int k = 1; k * cost < hissatugaugemax; ++k)
    draw(game.screen, kGaugeTick, kLeft + use_width * k, kTop);
}

void draw_pull_marks(Game& game) {
  const Pull& pull = game.pull;
  // Pulls up to 8 show nothing, 29 gives 21 and so 63 pixels, and from 50 on the bar has its full
  // 126.
  const int power = std::clamp(cut(pull.hikisa - 8), 0, 42);
  draw(game.screen, kPullBar.with_width(3 * power), kStripCorner.x, kStripCorner.y);
  if (pull.jyoin != 0)
    draw(game.screen, kAfterShot.at(0, pull.jyoin / 2 % 2), kStripCorner.x, kStripCorner.y);
  if (game.panel.ct_pad) draw_drag(game);
}

void draw_aim_line(Game& game) {
  Pull& pull = game.pull;
  if (pull.hikisa < hikisamax) return;
  // Changes the pull and not just the picture. drag sets no upper limit, so the cap holds only
  // until it measures again.
  pull.hikisa = hikisamax;
  const double dx = cos(pull.hikisar);
  const double dy = sin(pull.hikisar);
  const int jx = game.rabbit.jx;
  line(game.screen, 0xFF00FF00, jx + 24 * dx, jy + 10 + 24 * dy, jx + 640 * dx, jy + 10 + 640 * dy);
}

}  // namespace vostrel
