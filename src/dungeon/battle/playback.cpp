/*
 * Works through the queue in `fight.dbke` frame by frame, with `dbkeyomi` as the place of the
 * current entry and `dbketim` as the count of characters typed. Here the queued numbers finally
 * change HP, MP, arrows and the wall. When the queue is through, collect_the_fallen replaces it
 * with at most one message and moves on to `db_sinda`, and announce_the_fallen has that message
 * read before it chooses between victory, defeat and going on.
 */
#include "dungeon/battle/playback.h"

#include <algorithm>

#include "core/sound.h"
#include "dungeon/battle/action.h"
#include "dungeon/battle/outcome.h"
#include "dungeon/layout.h"

namespace vostrel {
namespace {

constexpr int kShakeFrames = 5;
// How long a whole message stays, counted in characters.
constexpr int kResultWait = 45;
constexpr int kFallenWait = 60;

// Types two characters a frame. One tap completes the text, and the next ends it.
void type_message(Game& game, TextView text, int wait) {
  Fight& fight = game.dungeon.fight;
  const int length = static_cast<int>(text.size());
  fight.dbketim += 2;
  const bool tapped = airbutton(game, kWholeScreen);
  // Without a tap, a text of 10 characters and a wait of 45 ends once the count passes 55, which
  // is on the 28th frame at two a frame.
  if ((tapped && fight.dbketim >= length) || fight.dbketim > length + wait) {
    fight.dbketim = 0;
    ++fight.dbkeyomi;
    return;
  }
  if (tapped) fight.dbketim = length;
  print_message(game.screen, text, fight.dbketim);
}

void take_effect(Game& game, const result::Attack& attack) {
  Fight& fight = game.dungeon.fight;
  int& hp = fight.dbunit[attack.unit].hp;
  // Clamped before the cast: 12 HP less 40 damage gives 0, and a unit that is already down stays
  // at 0.
  hp = static_cast<int>(std::max<Amount>(hp - attack.damage, 0));
  if (attack.unit < fight.dbmikazu) {
    game.dungeon.dbshake = kShakeFrames;
    play(game, se_basi);
  } else {
    fight.motion[attack.unit].dbmonshake = kShakeFrames;
    play(game, se_gasyan);
  }
}

void take_effect(Game& game, const result::Heal& heal) {
  BattleUnit& member = game.dungeon.fight.dbunit[heal.unit];
  // Not capped here; serve has already limited the amount to what is missing.
  member.hp += heal.amount;
  // Lets collect_the_fallen name the unit again if it falls once more.
  member.dbsiniflg = false;
  play(game, se_popin);
}

void take_effect(Game& game, const result::HealMp& heal) {
  Companion& mole = game.s.dbnakama[game.dungeon.fight.dbunit[heal.unit].dbtaiou];
  mole.dbmp = std::min(mole.dbmp + heal.amount, mole.dbmpmax);
  play(game, se_popin);
}

void take_effect(Game& game, const result::SpendMp& spend) {
  acting_companion(game).dbmp -= spend.cost;
}

void take_effect(Game& game, const result::GainArrows& arrows) {
  game.dungeon.dbya += arrows.count;
  play(game, se_popin);
}

void take_effect(Game& game, const result::RaiseWall& wall) {
  game.dungeon.fight.dbkabe = wall.percent;
  play(game, se_popin);
}

void play_entry(Game& game, const result::Message& message) {
  type_message(game, message.text, kResultWait);
}

void play_entry(Game& game, const result::Escape& /*escape*/) { escape_from_battle(game); }

// Takes the entries that have no overload of their own above. A new kind of result needs a
// take_effect to compile, and is over within its frame.
template <class Instant>
void play_entry(Game& game, const Instant& entry) {
  take_effect(game, entry);
  ++game.dungeon.fight.dbkeyomi;
}

bool is_played_out(const Fight& fight) { return fight.dbkeyomi >= std::ssize(fight.dbke); }

// One message names them all, a line each.
void collect_the_fallen(Game& game) {
  Fight& fight = game.dungeon.fight;
  Text lines;
  for (BattleUnit& unit : fight.dbunit) {
    // Those named after an earlier action keep their flag and are passed over.
    if (unit.hp > 0 || unit.dbsiniflg) continue;
    unit.dbsiniflg = true;
    lines += (lines.empty() ? u"" : u"\n") + unit.name + u" は たおれた!";
  }
  fight.db = db_sinda;
  fight.dbke.clear();
  fight.dbkeyomi = 0;
  fight.dbketim = 0;
  // The queue is then empty, so announce_the_fallen decides on its very first frame.
  if (lines.empty()) return;
  add_message(fight, lines);
  play(game, se_bo);
}

}  // namespace

void play_back_results(Game& game) {
  Fight& fight = game.dungeon.fight;
  print_turn(game);
  ++fight.dbkoitutim;
  if (is_played_out(fight)) {
    collect_the_fallen(game);
  } else {
    std::visit([&](const auto& entry) { play_entry(game, entry); }, fight.dbke[fight.dbkeyomi]);
  }
}

void announce_the_fallen(Game& game) {
  Fight& fight = game.dungeon.fight;
  if (!is_played_out(fight)) {
    // The get cannot fail, since collect_the_fallen leaves nothing but a message in the queue.
    type_message(game, std::get<result::Message>(fight.dbke[fight.dbkeyomi]).text, kFallenWait);
  } else if (standing_units(fight, dbteki).empty()) {
    win_battle(game);
  } else {
    fight.db = standing_units(fight, dbmikata).empty() ? db_make : db_ban;
  }
}

}  // namespace vostrel
