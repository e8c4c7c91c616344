/*
 * Plays a dungeon by deciding on one tap or short series of taps at a time from the game's current
 * state. explore_dungeon() waits for the opening wipe, then lets an Explorer move until the phase
 * changes or the moves run out. On the map the party's health comes first, then people and stores
 * within reach, then the stairs down; in battle a dish comes before a skill and a skill before a
 * plain attack. The Explorer reads the live state through const references, and remembers for
 * itself just its remaining budget and the last store's floor.
 */
#include "support/explorer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "core/bows.h"
#include "dungeon/battle/action.h"
#include "dungeon/battle/skills.h"
#include "dungeon/floors.h"
#include "dungeon/items.h"
#include "dungeon/party.h"

namespace vostrel {
namespace {

constexpr int kMostMoves = 200'000;
// Indexed by DishNumber: 8 small heals, 20 big ones, 4 MP dishes and 12 revivals.
constexpr std::array<int, kItemCount> kWantedStock{8, 20, 4, 12};
// Settles ties: with nothing in stock, the big heal is bought first if it can be paid for.
constexpr std::array kShoppingOrder{kBigHeal, kRevival, kSmallHeal, kMpDish};
constexpr std::array kSkillKeys{key::kUpperLeft, key::kUpperRight, key::kLowerLeft};

// The first step of the shortest way to a tile that is wanted, or to nowhere. Standing on one
// already does not count.
std::optional<Compass> way_to(const Dungeon& dungeon, const std::function<bool(char16_t)>& wanted) {
  // A breadth-first search, so the first wanted tile taken from the queue is a nearest one. Each
  // entry carries the step that began its path, which spares walking the path back.
  FloorFlags seen{};
  seen[dungeon.dungex][dungeon.dungey] = true;
  std::deque<std::pair<Spot, std::optional<Compass>>> queue{{dungeon.here(), std::nullopt}};
  for (; !queue.empty(); queue.pop_front()) {
    const auto [spot, first_step] = queue.front();
    // The start has no first step, which is what keeps it from being an answer.
    if (first_step && wanted(dhito(dungeon, spot))) return first_step;
    for (const Compass direction : {kWest, kNorth, kEast, kSouth}) {
      const Spot next = spot_toward(spot, direction);
      if (dhito(dungeon, next) == tile::kWall || seen[next.x][next.y]) continue;
      // Marked when queued, not when taken out, so that a tile reached from two sides is queued
      // once.
      seen[next.x][next.y] = true;
      // A neighbour of the start gets its own direction; tiles further on inherit the one they
      // came by.
      queue.emplace_back(next, first_step.value_or(direction));
    }
  }
  return std::nullopt;
}

class Explorer {
 public:
  Explorer(Headless& host, Amount budget) : host_(host), budget_(budget) {}

  // A wipe is waited out before anything else is considered, whatever the dungeon's phase says.
  void make_a_move() {
    if (game_.transition.transflg) {
      host_.step();
    } else if (dungeon_.dungephase == dungephase_battle) {
      fight();
    } else if (dungeon_.dungephase == dungephase_map) {
      if (!look_after_party()) press_on();
    } else {
      read_event(host_);
    }
  }

 private:
  // A whole tap with its two frames, unlike Headless::press, which leaves the finger down.
  void press(Position key) { tap(host_, key); }
  bool has(DishNumber dish) const { return save_.ditemnum[dish] > 0; }
  bool has_mp(int companion, int mp) const {
    return save_.dbnakamaflg[companion] && save_.dbnakama[companion].dbmp >= mp;
  }

  // Each member's hit points, as a share of the maximum.
  std::vector<double> health() const {
    std::vector<double> shares{static_cast<double>(game_.rabbit.jhp) / save_.jhpmax};
    for (const int n : {kMoru, kDoryu}) {
      const Companion& mole = save_.dbnakama[n];
      if (save_.dbnakamaflg[n]) shares.push_back(static_cast<double>(mole.dbhp) / mole.dbhpmax);
    }
    return shares;
  }

  // What to eat when someone has fallen, or is below this share of their hit points.
  std::optional<DishNumber> dish_needed(double worrying) const {
    // The fallen are looked for in a pass of their own, so a revival goes before any healing.
    for (const double share : health()) {
      if (share <= 0 && has(kRevival)) return kRevival;
    }
    for (const double share : health()) {
      if (share <= 0 || share >= worrying) continue;
      // With both heals in stock, a share of 0.4 calls for the big one and 0.52 for the small one.
      // If one runs out, the other serves.
      if (has(kBigHeal) && (share < 0.5 || !has(kSmallHeal))) return kBigHeal;
      if (has(kSmallHeal)) return kSmallHeal;
    }
    return std::nullopt;
  }

  // Between battles.

  void use_field_skill(Position skill) {
    press(key::kSkills);
    press(skill);
    // The skill's text has to be read to its end before the panel can be closed.
    read_event(host_);
    press(key::kClose);
  }

  bool look_after_party() {
    const char16_t ahead = dhito(dungeon_, spot_toward(dungeon_.here(), next_step()));
    // Only a step short of the boss does the party heal up to 0.8 and refill its arrows; elsewhere
    // 0.55 will do.
    const bool before_boss = ahead == tile::kBoss && dungeon_.dbbossflg;
    const std::vector<double> shares = health();
    const bool weak = *std::min_element(shares.begin(), shares.end()) < 0.5;
    if (const auto dish = dish_needed(before_boss ? 0.8 : 0.55)) {
      press(key::kItems);
      press(key::dish(*dish));
      press(key::kClose);
    } else if (before_boss && dungeon_.dbya < dungeon_.dbyamax / 2 && has_mp(kMoru, 30)) {
      use_field_skill(key::kUpperLeft);
    } else if (weak && !dungeon_.dseisui && has_mp(kDoryu, 10)) {
      use_field_skill(key::kUpperRight);
    } else {
      // Nothing was needed, so the same move goes on to press_on(). After a remedy the move is
      // spent, and the next one looks again.
      return false;
    }
    return true;
  }

  // The dish that it is shortest of, among those that it can pay for.
  std::optional<DishNumber> next_purchase() const {
    std::optional<DishNumber> choice;
    // With 4 of 8 small heals (0.5) and 5 of 20 big ones (0.25), the big heal is the scarcer.
    const auto stocked = [&](int dish) { return 1.0 * save_.ditemnum[dish] / kWantedStock[dish]; };
    for (const DishNumber dish : kShoppingOrder) {
      if (stocked(dish) >= 1 || ditemlist[dish].price > std::min(budget_, save_.jkane)) continue;
      if (!choice || stocked(dish) < stocked(*choice)) choice = dish;
    }
    return choice;
  }

  // One visit a floor, even if money comes in later. Otherwise the store would go on drawing the
  // party back.
  bool wants_store() const { return shopped_on_ != dungeon_.dungemap && next_purchase(); }

  void go_shopping() {
    press(key::kAction);
    read_event(host_);
    // Each purchase raises the stock and lowers the money, so the choice is made anew until
    // nothing is wanted or affordable.
    while (const auto dish = next_purchase()) {
      press(key::dish(*dish));
      budget_ -= ditemlist[*dish].price;
    }
    press(key::kClose);
    shopped_on_ = dungeon_.dungemap;
  }

  // A companion's tile lasts until the companion has joined.
  bool is_errand(char16_t moji) const {
    if (moji == tile::kMoru || moji == tile::kDoryu) return true;
    // People are lettered tiles with a flag each: 'C' looks at flag 2.
    if (tile::is_person(moji)) return !save_.devtflg[moji - u'A'];
    return moji == tile::kStore && wants_store();
  }

  std::optional<Compass> way_to_errand() const {
    return way_to(dungeon_, [&](char16_t moji) { return is_errand(moji); });
  }

  Compass next_step() const {
    if (const auto errand = way_to_errand()) return *errand;
    const auto is_stairs_down = [](char16_t moji) { return moji == tile::kStairsDown; };
    // With no stairs in reach it keeps its heading, which press_on() turns into a step forward.
    return way_to(dungeon_, is_stairs_down).value_or(dungeon_.dunger);
  }

  // It never turns: a turn brings the next encounter as near as a step does.
  void press_on() {
    constexpr std::array kSteps{key::kForward, key::kRight, key::kBack, key::kLeft};
    const char16_t moji = tile_underfoot(dungeon_);
    // The tile underfoot is tested here because way_to() leaves it out.
    if (moji == tile::kStore && wants_store()) {
      go_shopping();
    } else if (is_errand(moji) || (moji == tile::kStairsDown && !way_to_errand())) {
      press(key::kAction);
    } else {
      // The difference counts quarter turns from the heading; adding 4 keeps it from going
      // negative. Heading 3 and direction 0 give 1, a step to the right.
      press(kSteps[(next_step() - dungeon_.dunger + 4) % 4]);
      host_.step();  // what waits on the new tile comes a frame later
    }
  }

  // In battle.

  int monsters_hp() const {
    int total = 0;
    for (const int unit : standing_units(fight_, dbteki)) total += fight_.dbunit[unit].hp;
    return total;
  }

  bool can_use(int skill) const {
    const int companion = fight_.acting().dbtaiou;
    return save_.dbnakama[companion].dblv >= kSkillLevels[skill] &&
           has_mp(companion, kBattleSkills[companion][skill].cost);
  }

  // Whether the hero is short of arrows that would do more than the acting companion can.
  bool hero_needs_arrows() const {
    const Bow& bow = equipped_bow(save_);
    const int volley = std::max({bow[yumi_shuchu], bow[yumi_kakusan], 1});
    // Volley 5 with 2 arrows left, damage slots 10 and 20: 3 * (10 + 10) = 60 missed. That
    // outweighs a strength of 40, but not 240 once skill 2 is usable. With enough arrows it is
    // zero or less.
    const double missed = (volley - dungeon_.dbya) * (bow[yumi_dmg_min] + bow[yumi_dmg_max] / 2.0);
    return fight_.dbunit[0].hp > 0 && missed > fight_.acting().strength * (can_use(2) ? 6 : 1);
  }

  // Which of its three skills the acting companion should use, if any.
  std::optional<int> best_skill() const {
    const int strength = fight_.acting().strength;
    if (fight_.acting().dbtaiou == kMoru) {
      if (can_use(0) && hero_needs_arrows()) return 0;
      if (can_use(1) && fight_.dbkabe <= 10 && dungeon_.dbbossderuflg) return 1;
      if (can_use(2) && monsters_hp() > 2 * strength) return 2;
    } else if (monsters_hp() > strength) {
      if (can_use(2) && standing_units(fight_, dbteki).size() >= 3) return 2;
      if (can_use(1)) return 1;
      if (can_use(0)) return 0;
    }
    return std::nullopt;
  }

  std::optional<DishNumber> dish_needed_in_battle() const {
    const int companion = fight_.acting().dbtaiou;
    // The hero leaves the cooking to the others while he can.
    const bool has_help = standing_units(fight_, dbmikata).size() > 1;
    // The hero comes first in health(). At 0.35 or more he attacks while a companion still stands.
    if (companion == 0 && has_help && health()[0] >= 0.35) return std::nullopt;
    if (const auto dish = dish_needed(dungeon_.dbbossderuflg ? 0.5 : 0.35)) return dish;
    const bool drained = companion != 0 && !has_mp(companion, 10);
    if (drained && dungeon_.dbbossderuflg && has(kMpDish)) return kMpDish;
    return std::nullopt;
  }

  void take_turn() {
    if (const auto dish = dish_needed_in_battle()) {
      press(key::kLowerLeft);
      press(key::dish(*dish));
    } else if (const auto skill = fight_.dbima == 0 ? std::nullopt : best_skill()) {
      // The test is on the optional, so skill 0 counts as a choice. The hero, unit 0, is not asked
      // for one.
      press(key::kUpperRight);
      press(kSkillKeys[*skill]);
    } else {
      press(key::kUpperLeft);
    }
  }

  void fight() {
    if (fight_.db == db_mikata) {
      take_turn();
    } else {
      press(key::kNext);
    }
  }

  Headless& host_;
  // Initialised in the order of declaration, each from one above it, so the order must stay. They
  // refer into the host's present game, which a relaunch would replace.
  const Game& game_ = host_.game();
  const Save& save_ = game_.s;
  const Dungeon& dungeon_ = game_.dungeon;
  const Fight& fight_ = dungeon_.fight;
  Amount budget_;
  int shopped_on_ = -1;  // the floor of the last store visited
};

}  // namespace

void read_event(Headless& host) {
  const Dungeon& dungeon = host.game().dungeon;
  for (int taps = 0; taps < 20 && dungeon.dungephase == dungephase_event; ++taps) {
    tap(host, key::kNext);
    host.step();
  }
  EXPECT_NE(dungeon.dungephase, dungephase_event);
}

Expedition explore_dungeon(Headless& host, Amount budget) {
  const Game& game = host.game();
  host.step_to(phase_dungeon, 60);
  Explorer explorer(host, budget);
  for (int moves = 0; moves < kMostMoves && game.phase == phase_dungeon; ++moves) {
    explorer.make_a_move();
  }
  EXPECT_NE(game.phase, phase_dungeon) << "stuck on floor " << game.dungeon.dungemap;
  // The phase has already changed, so the result is read from where the last wipe led. Anything
  // but a scene counts as a defeat.
  return game.transition.nextphase == phase_movie_init ? Expedition::kReachedShrine
                                                       : Expedition::kDefeated;
}

}  // namespace vostrel
