/*
 * Plays the short-lived pictures of a battle: smoke, sparks, numbers, drops and falling bodies.
 * efedisp hands each slot of game.efe in use to run_effect, which picks a routine by t_kind. A
 * routine moves and draws its effect for one frame; true raises t_tim, false has the slot cleared.
 * So t_tim is 0 on an effect's first frame, and below 0 while a delayed one waits. The work slots
 * t_A, t_B and t_C mean something different to each routine. The revival mark lives in game.marks
 * and is drawn last, over the rest.
 */
#include "battle/effects.h"

#include <algorithm>

#include "battle/motion.h"
#include "battle/spawn.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/text.h"

namespace vostrel {
namespace {

// An effect that drifts to a halt while it plays its pictures once.
struct Puff {
  Cell first;
  int pictures;
  bool waits = false;  // it honours a delay
};

constexpr Puff kSmoke{{buf_tama, 0, 288, 32, 32}, 6};
constexpr Puff kHitSpark{{buf_tama, 0, 448, 32, 32}, 6};
constexpr Puff kArrival{{buf_tama, 0, 384, 32, 32}, 9};
constexpr Puff kSparkle{{buf_tama, 192, 288, 16, 16}, 4, true};
constexpr Puff kExplosion{{buf_tama, 0, 320, 32, 32}, 6, true};
constexpr Puff kInkSplash{{buf_tama, 288, 128, 32, 32}, 6, true};
constexpr Cell kShotBurst{buf_tama, 0, 224, 32, 32};
constexpr Cell kRipple{buf_tama, 352, 160, 16, 16};
constexpr Cell kLevelUp{buf_tama, 224, 192, 32, 32};
constexpr Cell kRevivalMark{buf_tama, 224, 224, 64, 64};
constexpr DigitStrip kHarmDigits{{buf_tama, 320, 352, 10, 16}, 16, 8};
constexpr DigitStrip kHealDigits{{buf_tama, 320, 368, 10, 16}, 16, 8};

// Each routine is a frame of one effect, and says whether it goes on.

bool run_puff(Game& game, Actor& effect, const Puff& puff) {
  // A kind without waits plays from its first frame, even if t_tim is negative.
  if (puff.waits && effect.t_tim < 0) return true;
  advance(effect, effect.t_r, effect.t_speed);
  // From a speed of 8 the steps are 8, 6, 4.5 and so on, which add up to nearly 32, four times the
  // first.
  effect.t_speed *= 0.75;
  // An explosion lingers: three frames a picture, the first included.
  effect.t_ani = effect.t_kind == kind_baku ? effect.t_anis / 3 : (effect.t_anis + 1) / 2;
  ++effect.t_anis;
  // Outside explosions the first picture lasts one frame and the others two, so six pictures take
  // 11 frames. An explosion's six take 18.
  if (effect.t_ani >= puff.pictures) return false;
  draw_on(game.screen, effect, puff.first.frame(effect.t_ani));
  return true;
}

bool run_shot_burst(Game& game, Actor& burst) {
  if (!play_once(burst, 2, 7)) return false;
  draw_on(game.screen, burst, kShotBurst.frame(burst.t_ani));
  return true;
}

bool run_ripple(Game& game, Actor& ripple) {
  draw_on(game.screen, ripple, kRipple.frame(ripple.t_ani));
  return play_once(ripple, 1, 6);
}

bool run_level_up(Game& game, Actor& mark) {
  // Carrots that level up together share one sound. efedisp lowers the flag once a frame before it
  // runs the effects, so marks that start within the next nine frames stay silent.
  if (mark.t_tim == 0 && game.marks.lvupotoflg == 0) {
    game.marks.lvupotoflg = 10;
    play(game, se_lvup);
  }
  if (mark.t_tim > 30) return false;
  animate(mark, 2, 2);
  mark.t_y -= 1;
  draw_on(game.screen, mark, kLevelUp.frame(mark.t_ani));
  return true;
}

bool run_water_drop(Game& game, Actor& drop) {
  double& touched = drop.t_A;
  double& size = drop.t_B;
  if (drop.t_tim == 0) {
    launch(drop);
    size = 4;
  }
  drift(drop);
  drop.t_yy += 1;
  if (drop.t_y >= jimen - 1) {
    drop.t_y = jimen - 1;
    drop.t_yy *= -0.5;
    drop.t_xx = uniform(game) - 0.5;
    touched = 1;
  }
  // touched is also the amount lost each frame: 0 in the air, 1 from the landing on. The size of 4
  // then goes 3, 2, 1, and at 0 the drop ends.
  size -= touched;
  if (size <= 0) return false;
  const int side = cut(size / 2);
  draw(game.screen, kWhiteScreen.with_width(side).with_height(side), drop.t_x - size / 4,
       drop.t_y - size / 4);
  return true;
}

// It jumps up from where it was placed, and hops once more on landing there.
bool run_number(Game& game, Actor& number) {
  double& floor = number.t_A;
  if (number.t_tim == 0) {
    floor = number.t_y;
    number.t_yy = -7;
    number.t_xx = 4 * uniform(game) - 2;
  }
  const int value = cut(number.t_damage);
  const int count = digit_count(value);
  const int half_width = 4 * count;
  // Four pixels a digit to either side, so a number of three digits turns back 12 pixels from an
  // edge and stays whole on the screen.
  rebound(number.t_x, number.t_xx, half_width, yoko - half_width);
  draw_digits(game.screen, number.t_C == 0 ? kHarmDigits : kHealDigits, value, count,
              number.t_x - half_width, number.t_y - 9);
  drift(number);
  number.t_yy += 1;
  number.t_xx *= 0.97;
  if (number.t_y >= floor) {
    number.t_y = floor;
    number.t_yy *= -0.4;
    // Stops the hopping. The jump at -7 lands at 8 and leaves at -3.2; that hop lands at 4.8 and
    // would leave at -1.92, which is slow enough to rest.
    if (number.t_yy >= -2) number.t_yy = 0;
  }
  return number.t_tim < 35;
}

void spray(Game& game, const Actor& body) {
  if (body.t_tim % 6 == 1) play(game, se_bo);
  // During a zakobossflg battle the body still bursts and sounds, but spills no fertiliser.
  if (!game.battle.zakobossflg) scatter_fertiliser(game, body.t_x, body.t_y, 8, cut(body.t_damage));
  scatter_explosion(game, body.t_x, body.t_y, 4);
}

// A boss's body carries fertiliser, and falls slowly so as to spill plenty.
bool run_body(Game& game, Actor& body) {
  const bool laden = body.t_damage > 0;
  const Cell& cell = body.t_cell;
  drift(body);
  if (body.t_y < -96) {
    body.t_y = -96;
    if (body.t_yy < 0) body.t_yy *= 0.8;
  }
  body.t_yy += laden ? 0.5 : 1;
  body.t_r += 0.1 * body.t_xx;
  rebound(body.t_x, body.t_xx, cell.w / 2.0, yoko - cell.w / 2.0, -0.5);
  draw_turned(game.screen, cell, body.t_x, body.t_y, body.t_r, body.t_muki, 1);
  // t_ani of 1 means that a bounce is still to come. Once it is used up the body falls through the
  // ground, and ends when it is wholly below the screen.
  if (const double resting = jimen - cell.h / 2.0; body.t_ani == 1 && body.t_y >= resting) {
    body.t_ani = 0;
    body.t_y = resting;
    body.t_yy *= -0.6;
  }
  if (body.t_y > tate + cell.h) return false;
  if (laden && body.t_tim % 3 == 1) spray(game, body);
  return true;
}

bool run_effect(Game& game, Actor& effect) {
  switch (static_cast<EffectKind>(effect.t_kind)) {
    case kind_mizu: return run_water_drop(game, effect);
    case kind_kemuri: return run_puff(game, effect, kSmoke);
    case kind_hit: return run_puff(game, effect, kHitSpark);
    case kind_damagenum: return run_number(game, effect);
    case kind_body: return run_body(game, effect);
    case kind_laserkemuri: return run_shot_burst(game, effect);
    case kind_hiryokemuri: return run_puff(game, effect, kArrival);
    case kind_lvup: return run_level_up(game, effect);
    case kind_kirari: return run_puff(game, effect, kSparkle);
    case kind_baku: return run_puff(game, effect, kExplosion);
    case kind_sumikemuri: return run_puff(game, effect, kInkSplash);
    case kind_clickhamon: return run_ripple(game, effect);
  }
  return false;
}

// Steady for the first half of its time, then blinking.
void run_revival_mark(Screen& screen, Marks& marks) {
  if (marks.scopetim <= 0) return;
  if (marks.scopetim > 30 || marks.scopetim % 3 < 2) {
    draw(screen, kRevivalMark, marks.scopex - 32, marks.scopey - 32);
  }
  --marks.scopetim;
}

}  // namespace

void efedisp(Game& game) {
  if (game.marks.lvupotoflg > 0) --game.marks.lvupotoflg;
  for (Actor& effect : game.efe) {
    // An effect that is created during this loop runs in the same frame if its slot lies further
    // on, otherwise in the next.
    if (!effect.in_use()) continue;
    if (run_effect(game, effect)) {
      ++effect.t_tim;
    } else {
      efecleaner(effect);
    }
  }
  run_revival_mark(game.screen, game.marks);
}

}  // namespace vostrel
