/*
 * Loads damaged save records and plays a moment with them, to show that loading ends in a state
 * the game can run on. One seed decides a whole round, from the sample save and its damage to the
 * host and the place visited, so a failing round can be repeated. The visits hold no expectations
 * of their own; they make the game work with the loaded numbers.
 */
#include <gtest/gtest.h>

#include "core/bows.h"
#include "core/save_record.h"
#include "hosts/common/json.h"
#include "soak/soak.h"

namespace vostrel {
namespace {

Value odd_value(Dice& dice) {
  // Among these are one below the smallest 32-bit integer, the largest one, and 1e19, which is
  // beyond a signed 64-bit integer.
  constexpr double kNumbers[] = {-1e300,      -2147483649, -1,  0,    0.5,  1,   2,
                                 5,           8,           18,  47,   999,  1e5, 1e8,
                                 999'999'999, 2147483647,  4e9, 1e19, 1e300};
  const Value others[] = {{}, {"high"}, {List{}}, {Record{}}, {List{{1.0}, {}}}};
  return dice.one_in(5) ? dice.pick(others) : Value{dice.pick(kNumbers)};
}

void mutate(Value& value, Dice& dice) {
  auto* list = std::get_if<List>(&value.data);
  // An empty list has to stop here, since it has no entry to go down into.
  if (list == nullptr || list->empty() || dice.one_in(12)) {
    value = odd_value(dice);
  } else if (dice.one_in(12)) {
    // A list of 4 ends with 0 to 7 entries, and added ones are empty values.
    list->resize(dice.below(2 * list->size()));
  } else {
    mutate(dice.one_in(2) ? list->front() : dice.pick(*list), dice);
  }
}

std::string mutated_json(Dice& dice) {
  Record record = encode_save(sample_save(dice));
  if (!dice.one_in(20)) record.erase("dmaphan");  // most of a record's bulk, and all of one kind
  for (int changes = 1 + dice.below(24); changes > 0; --changes) {
    // A quarter of the changes are aimed at the bows, which would otherwise come up no more often
    // than another key.
    const std::string key = dice.one_in(4) ? "yumi" : dice.pick(record).first;
    mutate(record[key], dice);
  }
  // Erases with a copy of the key, because the picked one belongs to the entry that goes away.
  if (dice.one_in(10)) record.erase(std::string(dice.pick(record).first));
  std::string json = to_json(record);
  if (dice.one_in(20)) dice.pick(json) = static_cast<char>(dice.below(256));
  // This cut and the odd byte above are made in the finished text, so it may no longer parse as
  // JSON.
  if (dice.one_in(50)) json.resize(dice.below(json.size()));
  return json;
}

// Each of these goes straight to a place that reads much of the record, and does one thing there.

void use_machine(Headless& host, Dice& dice) {
  host.game().rabbit.jx = host.game().rabbit.jxmoku = 300;
  host.game().machine.menuphase = static_cast<MenuPhase>(1 + dice.below(menuphase_option));
  for (int i = 0; i < 2; ++i) host.tap(32 + 56 * dice.below(4), 90 + 50 * dice.below(4));
}

void harvest_carrot(Headless& host, Dice& dice) {
  host.game().rabbit.jx = host.game().rabbit.jxmoku = dice.pick(ninjinx);
  host.tap(dice.one_in(2) ? 100 : 220, 160);
}

void shoot_point_blank(Headless& host, Dice& dice) {
  host.jump_to_stage(46);
  host.game().teki[0] = {
      .t_kind = teki_boss_ankou, .t_x = 160, .t_y = 250, .t_hp = 50, .t_hpmax = 50};
  host.press(160, 400);
  host.step();
  host.move(160, 460);
  host.step();
  // Set between the pull and the release, so that it is in place when the shot goes off.
  if (dice.one_in(2)) host.game().pull.hissatuflg = kArmed;
  host.release();
  host.step(3);
}

void fight_underground(Headless& host, Dice& dice) {
  host.jump_to_stage(40);
  host.game().dungeon.dungephase = dice.one_in(2) ? dungephase_battle : dungephase_item;
  for (int taps = dice.one_in(20) ? 100 : 2; taps > 0; --taps) {
    host.tap(60 + 64 * dice.below(4), dice.one_in(2) ? 370 : 430);
  }
}

TEST(MutatedRecords, LoadToSomethingSoundAndPlay) {
  constexpr std::array kVisits{use_machine, harvest_carrot, shoot_point_blank, fight_underground};
  const std::int64_t count = setting("SOAK_RECORDS", 2000);
  // With SOAK_SEED at 1 and the default count, seeds run from 1000000000 to 1000001999, so another
  // setting brings other records.
  const std::int64_t first = setting("SOAK_SEED", 1) * 1'000'000'000;
  for (std::int64_t seed = first; seed < first + count && !HasFailure(); ++seed) {
    Dice dice(seed);
    const std::string json = mutated_json(dice);
    SCOPED_TRACE(json);
    Headless host(seed);
    Game& game = host.game();
    game.screen.watcher = nullptr;  // an absurd number may run off the screen
    host.put_json(json);
    host.start();
    ASSERT_FALSE(is_empty(equipped_bow(game.s)));
    if (dice.one_in(10)) {
      // What was loaded must come through a second save and load without needing repair again.
      ASSERT_FALSE(decode_save(encode_save(game.s)).mended) << "what was mended is still not sound";
    }
    game.phase = phase_menu;
    dice.pick(kVisits)(host, dice);
  }
}

}  // namespace
}  // namespace vostrel
