/*
 * Grows the carrots from the fertiliser they have received and draws them, one pass of ninjindraw
 * a frame. grow lets the shown amount catch up with the received one, and it is the shown amount
 * that sets off level_up, so levels arrive gradually and at most one a frame for each carrot.
 * Drawing comes after growing and so shows the new level at once.
 */
#include "battle/garden.h"

#include "battle/spawn.h"
#include "core/carrots.h"
#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Cell kLongCarrot{buf_naganinjin, 0, 0, chip, 32};
constexpr int kCarrotTop = jimen - 64;
constexpr Amount kMostFertiliser = 5021688;  // one short of what a level beyond the last would take

void level_up(Game& game, int carrot) {
  Save& save = game.s;
  int& level = save.ninjinlv[carrot];
  // At the last level both amounts are held one below the threshold, so no further level is
  // reached.
  if (level >= ninjinlvfinal) {
    level = ninjinlvfinal;
    save.ninjinexp[carrot] = save.ninjinexpmax[carrot] - 1;
    game.garden.ninjinexpdisp[carrot] = static_cast<double>(save.ninjinexp[carrot]);
    return;
  }
  ++level;
  // The threshold is a running total and the received amount is not reset. Reaching level 10 adds
  // 20 to it; reaching level 22 adds 38 + 27 = 65.
  save.ninjinexpmax[carrot] += cut(5 + 1.5 * level) + (level > 20 ? 5 + level : 0);
  const int x = ninjinx[carrot] - hchip + rnd(game, chip);
  callefe(game, kind_lvup, x, 268 - rnd(game, 10));
}

void grow(Game& game, int carrot) {
  Amount& received = game.s.ninjinexp[carrot];
  double& shown = game.garden.ninjinexpdisp[carrot];
  if (received > kMostFertiliser) received = kMostFertiliser - 100;
  const auto goal = static_cast<double>(received);
  if (shown < goal) {
    // The fixed step lets the shown amount arrive instead of only coming ever closer. From 0
    // towards 100 it moves to 1, then to 5.95.
    shown += 1;
    shown += 0.05 * (goal - shown);
  }
  if (shown >= static_cast<double>(game.s.ninjinexpmax[carrot])) level_up(game, carrot);
}

// Past level 40 it only gets longer, until it reaches the top of the screen and wobbles there.
void draw_carrot(Game& game, int carrot) {
  const int level = game.s.ninjinlv[carrot];
  const int x = ninjinx[carrot] - hchip;
  draw(game.screen, planted_carrot(game.s, carrot), x, kCarrotTop);
  if (level <= 40) return;
  const int extra = level < 200 ? 2 * (level - 40) : 310 + 2 * (level % 4);
  const Cell root = kLongCarrot.frame(game.s.daikon[carrot] ? 1 : 0);
  // The top goes up by as much as the picture gains in height, so the lower end stays in place.
  draw(game.screen, root.with_height(root.h + extra), x, kCarrotTop - extra);
}

void glitter(Game& game, int carrot) {
  const int x = ninjinx[carrot] - hchip + rnd(game, chip);
  const int y = 268 - rnd(game, 162);
  callefe(game, kind_kirari, x, y, 0, 1.57, 0.1 * rnd(game, 20));
}

}  // namespace

void ninjindraw(Game& game) {
  for (int carrot = 0; carrot < ninjinkazu; ++carrot) {
    grow(game, carrot);
    draw_carrot(game, carrot);
    if (game.s.ninjinlv[carrot] == ninjinlvfinal && rnd(game, 20) == 0) glitter(game, carrot);
  }
}

}  // namespace vostrel
