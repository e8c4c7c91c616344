/*
 * Rolls a beaten boss's drop, spawns it at the boss and bags a new bow of its kind, leaving the
 * outcome in takaraflg.
 */
#include "battle/treasure.h"

#include "battle/spawn.h"
#include "core/bows.h"
#include "core/numbers.h"

namespace vostrel {

void takara(Game& game, const Actor& boss) {
  Save& save = game.s;
  const int stage = game.battle.genstage;
  game.rabbit.takaraflg = kNoTreasure;
  const auto drop = droplist(stage);
  if (!drop || !save.stageclearflg[stage]) return;  // a first win never pays
  // 15 percent and a bonus of 1 pay on rolls below 16.
  if (drop->percent + equipped_bow(save)[yumi_dropbonus] <= rnd(game, 100)) return;

  calltama(game, kind_takarabako, boss.t_x, boss.t_y, drop->kind,
           -1.57 * 1.5 + 0.01 * rnd(game, 157), 16);
  // Marked even when the bag is full.
  save.dropclear[stage] = true;
  const auto place = first_empty_place(save);
  if (place) callyumi(save, *place, drop->kind);
  game.rabbit.takaraflg = place ? kTreasureBagged : kTreasureLost;
}

}  // namespace vostrel
