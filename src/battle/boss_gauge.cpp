/*
 * Draws a gauge that closes a quarter of its gap each call: from 1 towards 0.5 it first shows
 * 0.875.
 */
#include "battle/boss_gauge.h"

#include "core/draw.h"
#include "core/numbers.h"

namespace vostrel {

void bossgauge(Game& game, int hp, int maxhp) {
  double& shown = game.battle.bossgaugewari;
  shown += 0.25 * ((hp > 0 ? static_cast<double>(hp) / maxhp : 0) - shown);
  draw(game.screen, kBarFrame, 0, 0);
  draw(game.screen, kBarFill.with_width(cut(kBarFill.w * shown)), 2, 2);
}

}  // namespace vostrel
