/*
 * Draws arrows, hit points, experience and money once a frame, and applies what follows from them,
 * such as a level. The true amounts lie in the save and the rabbit, while game.status remembers
 * what the display needs: the rolling counters, last frame's hit points and the timers. Arrows and
 * money are handled in every menu phase, hit points and experience only in menuphase_mada. Hit
 * points are drawn before experience, so the refill that a level brings shows one frame later.
 */
#include "loop/status.h"

#include <algorithm>

#include "battle/boss_gauge.h"
#include "battle/spawn.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/save_record.h"
#include "core/sound.h"

namespace vostrel {
namespace {

constexpr Cell kTallArrow{buf_gamen, 0, 592, 8, 32};
constexpr Cell kShortArrow{buf_gamen, 16, 592, 8, 16};
constexpr Cell kPickUpBanner{buf_gamen, 0, 648, 320, 40};
constexpr Cell kHitPointLabel{buf_gamen, 576, 560, 16, 8};
constexpr Cell kBarEnd{buf_gamen, 968, 544, 8, 8};
constexpr Cell kExperienceLabel{buf_gamen, 592, 544, 24, 8};
constexpr Cell kMoneyLabel{buf_gamen, 584, 544, 8, 8};
constexpr Cell kSlash{buf_gamen, 616, 544, 8, 8};
constexpr DigitStrip kDigits{{buf_gamen, 576, 552, 8, 8}, 8, 8};
constexpr int kArrowsPerRow = 40;
constexpr int kHitPointCap = 99999;

// Rolls a counter one frame toward its goal, like the wheels of a meter: each step, from
// `largest` down, is taken while the gap is more than five times as big.
void roll(Amount& shown, Amount goal, Amount largest) {
  const auto take = [&](Amount step, Amount gap) {
    if (goal - shown > gap) shown += step;
    if (shown - goal > gap) shown -= step;
  };
  // A gap of 60 closes by 10, then 2, then 1 in the same frame, and leaves 47. The final step of 1
  // is taken at any gap, which brings the counter to rest exactly on its goal.
  for (Amount step = largest; step >= 10; step /= 10) take(step, 5 * step);
  take(2, 5);
  take(1, 0);
}

// "part/whole", with at least `width` digits in the part.
void draw_fraction(Screen& screen, Amount part, Amount whole, int width, double x) {
  constexpr double kY = 58;
  x = draw_digits(screen, kDigits, part, std::max(width, digit_count(part)), x, kY);
  draw(screen, kSlash, x, kY);
  draw_digits(screen, kDigits, whole, digit_count(whole), x + kSlash.w, kY);
}

void show_arrows(Game& game) {
  int& hiroetim = game.status.hiroetim;
  hiroetim = game.rabbit.jya > 0 ? 0 : hiroetim + 1;
  // The banner slides in from above: y is -38 in the first frame without arrows, -2 in the tenth,
  // and then creeps toward 2.
  if (hiroetim > 0) draw(game.screen, kPickUpBanner, 0, 2 - 40.0 / hiroetim);
  // Short arrows are 16 high, so that the rows at 10 and 26 do not overlap.
  const Cell& arrow = equipped_bow(game.s)[yumi_honsu] > 30 ? kShortArrow : kTallArrow;
  for (int i = 0; i < game.rabbit.jya; ++i) {
    draw(game.screen, arrow, 8 * (i % kArrowsPerRow), i < kArrowsPerRow ? 10 : 26);
  }
}

void show_hit_points(Game& game) {
  Status& status = game.status;
  const int jhp = game.rabbit.jhp = std::max(game.rabbit.jhp, 0);
  draw_fraction(game.screen, jhp, game.s.jhpmax, 1, 28);
  // Under steady loss the sound plays every second frame: the timer is set to 2, falls to 1 in
  // silence, and at 0 lets it play again.
  if (status.damagetim > 0) --status.damagetim;
  if (jhp < status.maejhp && status.damagetim == 0) {
    play(game, se_damage);
    status.damagetim = 2;
  }
  status.maejhp = jhp;

  // Half a pixel for each hit point, up to 128 pixels at a maximum of 256 or more.
  const double full = std::min(0.5 * game.s.jhpmax, 128.0);
  draw(game.screen, kHitPointLabel, 8, 49);
  draw(game.screen, kBarFrame.with_width(cut(2 + full)), 28, 49);
  draw(game.screen, kBarEnd, 23 + full, 49);
  draw(game.screen, kBarFill.with_width(cut(full * jhp / game.s.jhpmax)), 30, 51);
}

void level_up(Game& game) {
  Save& save = game.s;
  // Both counters give up the same threshold, so any surplus counts toward the next level.
  game.status.jexphyouji -= save.jexpmax;
  save.jexp -= save.jexpmax;
  save.jexpmax = std::min(cut<Amount>(static_cast<double>(save.jexpmax) * 1.33), kExperienceCap);
  // Growth follows the threshold just raised: one of 133,000 adds 10 + 33.
  save.jhpmax += 10 + cut(0.00025 * static_cast<double>(save.jexpmax));
  if (save.jhpmax > kHitPointCap) {
    save.jhpmax = kHitPointCap;
    save.jexp = kExperienceCap;
  }
  game.rabbit.jhp = save.jhpmax;
  const int x = 32 + rnd(game, 32);
  callefe(game, kind_lvup, x, 58 + rnd(game, 8));
}

// It is the rolling counter that reaches a level, so levels only come while it is in view.
void show_experience(Game& game) {
  Save& save = game.s;
  Amount& shown = game.status.jexphyouji;
  // A loss of experience shows at once; only gains roll.
  shown = std::min(shown, save.jexp);
  roll(shown, save.jexp, 1'000'000);
  if (save.jhpmax < kHitPointCap && shown >= save.jexpmax) level_up(game);
  save.jexp = std::min(save.jexp, kExperienceCap);
  draw_fraction(game.screen, shown, save.jexpmax, digit_count(save.jexpmax), 172);
  draw(game.screen, kExperienceLabel, 144, 58);
}

void show_money(Game& game) {
  Amount& shown = game.status.jkanehyouji;
  game.s.jkane = cap_money(game.s.jkane);
  roll(shown, game.s.jkane, 100'000'000);
  const int y = 48 + game.status.menukaney;
  draw(game.screen, kMoneyLabel, 160, y);
  draw_digits(game.screen, kDigits, shown, digit_count(shown), 172, y);
}

}  // namespace

void run_status_display(Game& game) {
  show_arrows(game);
  if (game.machine.menuphase == menuphase_mada) {
    show_hit_points(game);
    show_experience(game);
  }
  show_money(game);
}

}  // namespace vostrel
