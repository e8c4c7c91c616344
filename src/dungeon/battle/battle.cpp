/*
 * Runs a battle as a machine of states held in fight.db, one frame per call of dungeonBattle.
 * After the intro, pass_turn picks the next unit on its feet, a menu or the monster's move queues
 * results, and their playback follows. During the battle the units hold the current hit points,
 * which are copied to the lasting records at the end of each frame.
 */
#include "dungeon/battle/battle.h"

#include "core/sound.h"
#include "dungeon/battle/commands.h"
#include "dungeon/battle/lineup.h"
#include "dungeon/battle/monster_turn.h"
#include "dungeon/battle/monsters.h"
#include "dungeon/battle/outcome.h"
#include "dungeon/battle/playback.h"
#include "dungeon/layout.h"
#include "dungeon/view.h"

namespace vostrel {
namespace {

constexpr Cell kCurtain{buf_dungeon, 704, 832, 320, 192};
constexpr Cell kActingPointer{buf_dungeon, 0, 704, 32, 16};
constexpr int kMonsterGround = 288;

void set_up(Game& game) {
  Fight& fight = game.dungeon.fight;
  play(game, se_hyun);
  line_up(game);
  fight.dbkabe = 0;
  fight.dbtim = 0;
  fight.derudo = 10;
  fight.db = db_deru;
  start_music(game, bgm_sentau);
}

// Curtains close over the corridor, and when they are gone the monsters rise out of the ground.
void play_intro(Game& game) {
  Fight& fight = game.dungeon.fight;
  if (fight.dbtim <= 10) {
    dungeonDraw(game);
    const Cell half = kCurtain.with_width(16 * fight.dbtim);
    draw(game.screen, half, 0, kViewTop);
    draw(game.screen, half, yoko - half.w, kViewTop);
  } else if (fight.dbtim < 20) {
    draw(game.screen, kCurtain, 0, kViewTop);
  }
  // Falls from 10 to 0 in frames 22 to 31, raising the monsters a tenth at a time.
  if (fight.dbtim >= 22 && fight.derudo > 0) --fight.derudo;
  print_message(game.screen, u"てきがあらわれた!");
  if (++fight.dbtim > 40) {
    // pass_turn steps on before it looks, so the unit after the one drawn here opens the battle if
    // it stands.
    fight.dbima = rnd(game, fight.dbzenninzu());
    fight.db = db_ban;
  }
}

void pass_turn(Fight& fight) {
  // Tries every unit once, the present one last, so a lone survivor gets the turn again and the
  // loop ends even when none stands.
  for (int steps = 0; steps < fight.dbzenninzu(); ++steps) {
    fight.dbima = (fight.dbima + 1) % fight.dbzenninzu();
    if (fight.acting().hp > 0) break;
  }
  fight.db = fight.dbima < fight.dbmikazu ? db_mikata : db_teki;
  fight.dbke.clear();
}

void draw_monster(Game& game, int unit) {
  Fight& fight = game.dungeon.fight;
  const BattleUnit& monster = fight.dbunit[unit];
  const MonsterRow& row = dblist[monster.dbbanme];
  UnitMotion& motion = fight.motion[unit];
  if (tick(motion.dbanis, row.frame_time - 1)) motion.dbani = 1 - motion.dbani;

  const Cell whole = row.dbgrp.frame(motion.dbani);
  // With derudo at 5, a picture 64 high gives 32 rows; the drawing below subtracts the risen
  // height from the ground line, which keeps the lower edge on it.
  const Cell risen = whole.with_height(whole.h - whole.h * fight.derudo / 10);
  const Shake shake = next_shake(game, motion.dbmonshake);
  draw(game.screen, risen, monster.dbx + shake.x, kMonsterGround - risen.h + shake.y);
  if (fight.db == db_kekka && fight.dbima == unit && fight.dbkoitutim % 4 < 2) {
    const int middle = monster.dbx + whole.w / 2;
    draw(game.screen, kActingPointer, middle - 16, kMonsterGround - whole.h - 20);
  }
}

// Overwrites the records from the units, so a change to a companion's hit points during battle
// must be made in its unit as well, as gain_experience does.
void write_back_hit_points(Game& game) {
  const Fight& fight = game.dungeon.fight;
  game.rabbit.jhp = fight.dbunit[0].hp;
  for (int unit = 1; unit < fight.dbmikazu; ++unit) {
    game.s.dbnakama[fight.dbunit[unit].dbtaiou].dbhp = fight.dbunit[unit].hp;
  }
}

}  // namespace

void dungeonBattle(Game& game) {
  Fight& fight = game.dungeon.fight;
  // A state that hands over to one further down lets it run in the same frame.
  if (fight.db == db_init) set_up(game);
  if (fight.db == db_deru) play_intro(game);
  if (fight.db == db_ban) pass_turn(fight);
  if (fight.db == db_mikata) choose_command(game);
  if (fight.db == db_mikatawaza) choose_skill(game);
  if (fight.db == db_mikataitem) choose_item(game);
  if (fight.db == db_teki) take_monster_turn(game);
  if (fight.db == db_kekka) play_back_results(game);
  if (fight.db == db_sinda) announce_the_fallen(game);
  if (fight.db == db_kati) show_victory(game);
  if (fight.db == db_make) show_defeat(game);

  for (int unit = fight.dbmikazu; unit < fight.dbzenninzu(); ++unit) {
    if (!fight.dbunit[unit].dbsiniflg) draw_monster(game, unit);
  }
  write_back_hit_points(game);
}

}  // namespace vostrel
