/*
 * Decides what a party member's turn does and queues it in `fight.dbke` as results and messages,
 * which the playback applies later, entry by entry. Damage, healing and MP costs are therefore
 * fixed before the first of them shows, and HP stays as it was while the entries are being made.
 * Arrows shot and dishes used are the exception: they leave the stock at once. The public
 * functions all end in begin_playback, after their last entry.
 */
#include "dungeon/battle/party_actions.h"

#include <algorithm>

#include "battle/spawn.h"
#include "core/bows.h"
#include "core/numbers.h"
#include "dungeon/battle/action.h"
#include "dungeon/items.h"
#include "dungeon/party.h"

namespace vostrel {
namespace {

constexpr int kFreshWall = 50;
constexpr int kCaughtPercent = 30;

// Cuts `found` down with arrows_that_fit first, so that the entry and the message name the same
// number.
void gather(Game& game, int found, const Text& preface = {}) {
  Fight& fight = game.dungeon.fight;
  const int count = arrows_that_fit(game.dungeon, found);
  fight.dbke.emplace_back(result::GainArrows{count});
  add_message(fight,
              preface + fight.acting().name + u" は やを" + digits(count) + u"ほんひろった!");
}

int arrows_found_by_hero(Game& game) { return 8 + rnd(game, 7); }

// A nonzero yumi_shuchu sets the size even if yumi_kakusan is set as well, and a bow with neither
// shoots one arrow. Whether the arrows scatter is decided separately, in shoot_volley.
int volley_size(const Bow& bow) {
  if (bow[yumi_shuchu] != 0) return bow[yumi_shuchu];
  return bow[yumi_kakusan] != 0 ? bow[yumi_kakusan] : 1;
}

Amount roll_arrows(Game& game, int count) {
  Amount total = 0;
  for (int i = 0; i < count; ++i) total += roll_damage(game);
  return total;
}

void add_arrow_hit(Fight& fight, int count, Amount dbdamage, int dbtage) {
  fight.dbke.emplace_back(result::Attack{dbdamage, dbtage});
  add_message(fight, fight.dbunit[dbtage].name + u"に" + digits(count) + u"ほんあたって\n" +
                         digits(dbdamage) + u"のだめーじ!");
}

void shoot_at_one(Game& game, int count) {
  Fight& fight = game.dungeon.fight;
  announce(fight, u" は やを" + digits(count) + u"ほん はなった!");
  const Amount dbdamage = roll_arrows(game, count);
  add_arrow_hit(fight, count, dbdamage, mikatage(game));
}

void shoot_spread(Game& game, int count) {
  Fight& fight = game.dungeon.fight;
  announce(fight, u" は やを" + digits(count) + u"ほん かくさんはっしゃした!");
  const std::vector<int> kakusantekilist = standing_units(fight, dbteki);
  // Indexed by unit number, not by place in the list: with units 3 and 5 standing, a roll of 1
  // adds an arrow to unit 5. At least one enemy must be standing, or there is nothing to pick
  // from.
  std::array<int, kMostUnits> kakusanatarilist{};  // arrows that strike each unit
  for (int i = 0; i < count; ++i) {
    ++kakusanatarilist[kakusantekilist[rnd(game, static_cast<double>(kakusantekilist.size()))]];
  }
  for (const int unit : kakusantekilist) {
    const int struck = kakusanatarilist[unit];
    if (struck > 0) add_arrow_hit(fight, struck, roll_arrows(game, struck), unit);
  }
}

// The fraction is cut once, from the whole sum. With factor 5, spread 5 and bonus 20, a companion
// of strength 10 and range 4 deals 50, plus a roll over 20, plus 20.
Amount roll_skill(Game& game, const SkillDamage& damage) {
  const BattleUnit& mole = game.dungeon.fight.acting();
  return cut<Amount>(damage.factor * mole.strength + rnd(game, damage.spread * mole.range) +
                     damage.bonus);
}

void strike(Game& game, const BattleSkill& skill) {
  Fight& fight = game.dungeon.fight;
  announce(fight, skill.deed);
  for (int hit = 0; hit < skill.hits; ++hit) {
    const Amount dbdamage = roll_skill(game, skill.damage);
    // The target is asked for again at every hit, while the damage of earlier hits is still
    // waiting in the queue.
    add_hit(fight, dbdamage, mikatage(game));
  }
}

void strike_all(Game& game, const BattleSkill& skill) {
  Fight& fight = game.dungeon.fight;
  announce(fight, skill.deed);
  for (const int unit : standing_units(fight, dbteki)) {
    add_hit(fight, roll_skill(game, skill.damage), unit);
  }
}

void serve(Game& game, const Dish& dish, int unit) {
  Fight& fight = game.dungeon.fight;
  const BattleUnit& member = fight.dbunit[unit];
  const bool standing = member.hp > 0;
  if (dish.remedy == kRestoreHp && standing) {
    // Capped here because playback adds the amount as it stands. At 90 of 100 HP a 20% dish gives
    // 10, and the message says 10 too.
    const int amount = std::min(dish.portion(member.hpmax), member.hpmax - member.hp);
    fight.dbke.emplace_back(result::Heal{amount, unit});
    add_message(fight, member.name + u" は " + digits(amount) + u" かいふく!");
  } else if (dish.remedy == kRestoreMp && standing && member.dbtaiou != 0) {
    // MP is capped at dbmpmax during playback instead. A unit whose dbtaiou is 0 gets none, so
    // that index 0 of dbnakama is not touched.
    const int amount = dish.portion(game.s.dbnakama[member.dbtaiou].dbmpmax);
    fight.dbke.emplace_back(result::HealMp{amount, unit});
    add_message(fight, member.name + u" はMPを " + digits(amount) + u" かいふく!");
  } else if (dish.remedy == kRevive && !standing) {
    fight.dbke.emplace_back(result::Heal{dish.portion(member.hpmax), unit});
    add_message(fight, member.name + u" は たちあがった!");
  }
}

}  // namespace

void shoot_volley(Game& game) {
  const Bow& bow = equipped_bow(game.s);
  // A volley of 5 with 3 arrows left shoots 3 and empties the quiver. Only an empty quiver gives
  // 0, since a volley is otherwise at least one arrow, and the turn then goes to gathering.
  const int count = std::min(volley_size(bow), game.dungeon.dbya);
  game.dungeon.dbya -= count;
  if (count == 0) {
    gather(game, arrows_found_by_hero(game), u"やがなかったので、あつめます。\n");
  } else if (bow[yumi_kakusan] == 0) {
    shoot_at_one(game, count);
  } else {
    shoot_spread(game, count);
  }
  begin_playback(game.dungeon.fight);
}

void pick_up_arrows(Game& game) {
  gather(game, arrows_found_by_hero(game));
  begin_playback(game.dungeon.fight);
}

void use_skill(Game& game, const BattleSkill& skill) {
  Fight& fight = game.dungeon.fight;
  // Queued first, so the MP is gone before the deed is read out. Nothing here or in playback
  // compares the cost with the MP left, so the caller must have done that.
  if (skill.cost > 0) fight.dbke.emplace_back(result::SpendMp{skill.cost});
  switch (skill.effect) {
    case kGatherArrows: gather(game, 10 + rnd(game, 10)); break;
    case kEarthWall:
      fight.dbke.emplace_back(result::RaiseWall{kFreshWall});
      announce(fight, skill.deed);
      break;
    case kStrike: strike(game, skill); break;
    case kStrikeAll: strike_all(game, skill); break;
  }
  begin_playback(fight);
}

void use_item(Game& game, int item) {
  Fight& fight = game.dungeon.fight;
  // Spent even if the dish helps nobody, as when a reviving one is served to a party that is all
  // standing. The caller must make sure that there is one left.
  --game.s.ditemnum[item];
  announce(fight, ditemlist[item].cooking);
  for (int unit = 0; unit < fight.dbmikazu; ++unit) serve(game, ditemlist[item], unit);
  begin_playback(fight);
}

void try_to_flee(Game& game) {
  Fight& fight = game.dungeon.fight;
  add_message(fight, u"にげだした!");
  if (rnd(game, 100) < kCaughtPercent) {
    add_message(fight, u"しかしまわりこまれた!");
  } else {
    add_message(fight, u"うまくにげきれたようだ");
    // Goes in after the messages, because playing it leaves the battle and whatever followed would
    // not be read.
    fight.dbke.emplace_back(result::Escape{});
  }
  begin_playback(fight);
}

}  // namespace vostrel
