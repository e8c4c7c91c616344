/*
 * Ends a battle by flight, victory or defeat. Winning pays out at once and writes the report into
 * comamoji; show_victory then shows it each frame until a tap returns to the map. A defeat is
 * shown until a tap starts the wipe to the menu.
 */
#include "dungeon/battle/outcome.h"

#include <algorithm>

#include "core/sound.h"
#include "core/transition.h"
#include "dungeon/battle/skills.h"
#include "dungeon/floors.h"
#include "dungeon/layout.h"

namespace vostrel {
namespace {

void resume_exploring(Game& game) {
  start_music(game, bgm_rabidan);
  game.dungeon.dungephase = dungephase_map;
  game.dungeon.dbbossderuflg = false;
}

void level_up(Game& game, Companion& mole) {
  // The old threshold is paid before it is raised, and it is raised by the old level: from level 3
  // it grows by 15, and the maximum hit points by 9 to 16.
  mole.dbexp -= mole.dbexpmax;
  mole.dbexpmax += Amount{5} * mole.dblv;
  const int level = ++mole.dblv;
  mole.dbhpmax += 5 + level + rnd(game, 2 * level);
  mole.dbmpmax += 2 + level + rnd(game, level);
  mole.dbstr += 1 + level + rnd(game, 2 * level);
  mole.dbhp = mole.dbhpmax;
  mole.dbmp = mole.dbmpmax;
}

// Even a fallen companion learns, but none gains more than one level from a battle.
void gain_experience(Game& game, BattleUnit& unit, int dbkeken) {
  Companion& mole = game.s.dbnakama[unit.dbtaiou];
  mole.dbexp += dbkeken;
  if (mole.dbexp < mole.dbexpmax) return;
  level_up(game, mole);
  // level_up heals the record, but write_back_hit_points copies the unit over it, so the unit
  // needs the value too; a fallen companion gets up by it.
  unit.hp = mole.dbhp;
  Text& comamoji = game.dungeon.fight.comamoji;
  comamoji += u"\n" + unit.name + u" は れべるあっぷ した!";
  if (std::find(kSkillLevels.begin(), kSkillLevels.end(), mole.dblv) != kSkillLevels.end()) {
    comamoji += u"\n*あたらしい わざを おぼえた*";
  }
  stop_effect(game);
  play(game, se_lvup);
}

}  // namespace

void escape_from_battle(Game& game) {
  Dungeon& dungeon = game.dungeon;
  play(game, se_hassya);
  // Tested before resume_exploring, which clears the flag.
  if (dungeon.dbbossderuflg) {
    dungeon.dbbossflg = true;
    place_party(dungeon, dungeon.dmodoripos[dungeon.dungemap]);
  }
  resume_exploring(game);
}

void win_battle(Game& game) {
  Fight& fight = game.dungeon.fight;
  start_jingle(game, se_gatyakon);
  fight.db = db_kati;
  int dbkane = 0;
  int dbkeken = 0;
  // Two skulls, of 5 and 3 each, pay 10 and give 6 experience.
  for (int unit = fight.dbmikazu; unit < fight.dbzenninzu(); ++unit) {
    dbkane += fight.dbunit[unit].strength;
    dbkeken += fight.dbunit[unit].range;
  }
  // The status display caps these, and levels the rabbit, once he is home.
  game.s.jkane += dbkane;
  game.s.jexp += dbkeken;
  fight.comamoji =
      u"かち\n" + digits(dbkane) + u"のおかねと\n" + digits(dbkeken) + u"のけいけんちをえた";
  // Starts past the hero, whose experience went to jexp above. comamoji has to be set by now,
  // because gain_experience appends to it.
  for (int unit = 1; unit < fight.dbmikazu; ++unit) {
    gain_experience(game, fight.dbunit[unit], dbkeken);
  }
}

void show_victory(Game& game) {
  print_message(game.screen, game.dungeon.fight.comamoji);
  if (!airbutton(game, kWholeScreen)) return;
  resume_exploring(game);
  game.platform.store.flush();
}

void show_defeat(Game& game) {
  print_message(game.screen, u"まけ");
  if (!airbutton(game, kWholeScreen)) return;
  // This only begins the change: the phase is switched once the wipe is shut.
  trans(game, phase_menu_init, kDungeonWipe);
  game.rabbit.makeflg = kLying;
  game.rabbit.maketim = 0;
  game.rabbit.jani = 0;
  game.rabbit.janis = 0;
  game.dungeon.dbbossderuflg = false;
}

}  // namespace vostrel
