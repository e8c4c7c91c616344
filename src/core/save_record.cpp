/*
 * Converts a Save to a stored record and back. Both directions walk the same list in for_each_key,
 * and the overloads of read and written pick the stored form from the member's type. Loading lays
 * the usable values over a new game, mends what must hold between members, and then encodes the
 * result again to see whether it differs from what was stored.
 */
#include "core/save_record.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "core/bows.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

// The values of a number that the game can work with.
struct Range {
  double low = 0;
  double high = 999'999'999;  // far beyond every cap, yet two of these still fit an int
};

constexpr Range kPositive{.low = 1};
constexpr Range kVolume{0, 1};
constexpr Range kMoney{-9'999'999'999, 9'999'999'999};
constexpr Range kCompanionStat{0, 99'999'999};
constexpr int kMostPieces = 999;  // of things that are made or drawn one by one
constexpr const char* kCompanionNames[] = {"", "もーる", "どりゅう"};
constexpr const char* kStartedMark = "saveflg";

using SeenEvents = decltype(Save::devtflg);
using BestTimes = decltype(Save::timeattack);

// Every stored key but the started mark, with its member and its range.
template <class AnySave, class Visit>
void for_each_key(AnySave& s, Visit visit) {
  // Empty braces stand for Range's defaults, 0 to 999,999,999. A key listed here is both loaded
  // and saved, so a new member needs just one line.
  visit("qua", s.qua, {});
  visit("bgmvol", s.bgmvol, kVolume);
  visit("sevol", s.sevol, kVolume);
  visit("jequip", s.jequip, {0, yumikazu - 1});
  visit("yumi", s.yumi, {});
  visit("jhpmax", s.jhpmax, kPositive);
  visit("jexp", s.jexp, {});
  visit("jexpmax", s.jexpmax, kPositive);
  visit("jkane", s.jkane, kMoney);
  visit("jhissatu", s.jhissatu, {0, kSpecialMoveCount - 1});
  visit("jhissatuoboe", s.jhissatuoboe, {});
  visit("hissatugauge", s.hissatugauge, {});
  visit("ninjinlv", s.ninjinlv, {});
  visit("ninjinexp", s.ninjinexp, {});
  visit("ninjinexpmax", s.ninjinexpmax, kPositive);
  visit("daikon", s.daikon, {});
  visit("stagedispflg", s.stagedispflg, {});
  visit("stageclearflg", s.stageclearflg, {});
  visit("zukanflg", s.zukanflg, {});
  visit("dropclear", s.dropclear, {});
  visit("timeattack", s.timeattack, {});
  visit("devtflg", s.devtflg, {});
  visit("ditemnum", s.ditemnum, {});
  visit("dmaphan", s.dmaphan, {});
  visit("dbnakama", s.dbnakama, {});
  visit("dbnakamaflg", s.dbnakamaflg, {});
}

// A companion's columns in their stored order, which follows its name.
template <class AnyCompanion, class Visit>
void for_each_column(AnyCompanion& c, Visit visit) {
  // These positions are the stored format. Moving or inserting a line would make existing records
  // load into the wrong members.
  visit(c.dbhp, kCompanionStat);
  visit(c.dbhpmax, {1, kCompanionStat.high});
  visit(c.dbmp, kCompanionStat);
  visit(c.dbmpmax, kCompanionStat);
  visit(c.dblv, {1, 99'999});
  visit(c.dbexp, {});
  visit(c.dbexpmax, kPositive);
  visit(c.dbstr, kCompanionStat);
}

std::string event_letter(std::size_t index) { return {static_cast<char>('A' + index)}; }

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Reading. Each overload leaves its target alone where the stored value is of no use.

template <Number T>
void read(const Value& value, T& target, Range range) {
  const auto* number = std::get_if<double>(&value.data);
  // std::clamp would let NaN through, so it is refused here along with values that are not
  // numbers.
  if (number == nullptr || std::isnan(*number)) return;
  const double sound = std::clamp(*number, range.low, range.high);
  if constexpr (std::is_floating_point_v<T>) {
    target = sound;
  } else {
    // The fraction is dropped, so 3.9 becomes 3. For a bool, anything from 1 up is true, while 0.5
    // and negative numbers are false.
    target = static_cast<T>(cut<Amount>(sound));
  }
}

void read(const Value& value, Quality& target, Range /*range*/) {
  if (value == Value{"high"}) target = Quality::kHigh;
}

void read(const Value& value, std::optional<std::int64_t>& target, Range range) {
  const auto* number = std::get_if<double>(&value.data);
  // A negative number or NaN leaves the time unset. emplace comes only after that test, because it
  // gives the target a value at once.
  if (number != nullptr && *number >= 0) read(value, target.emplace(), range);
}

void read(const Value& value, SeenEvents& target, Range range) {
  const auto* seen = std::get_if<Record>(&value.data);
  for (std::size_t i = 0; seen != nullptr && i < target.size(); ++i) {
    const auto entry = seen->find(event_letter(i));
    if (entry != seen->end()) read(entry->second, target[i], range);
  }
}

void read(const Value& value, Companion& target, Range /*range*/) {
  const auto* list = std::get_if<List>(&value.data);
  if (list == nullptr) return;
  std::size_t column = 0;
  for_each_column(target, [&](auto& member, Range range) {
    // Counting before the test skips column 0, which holds the name. A list of three entries fills
    // just the first two members, and the others keep their defaults.
    if (++column < list->size()) read((*list)[column], member, range);
  });
}

template <class T, std::size_t N>
void read(const Value& value, std::array<T, N>& target, Range range) {
  const auto* list = std::get_if<List>(&value.data);
  if (list == nullptr) return;
  // Extra stored entries are ignored, and members beyond a short list keep their defaults.
  for (std::size_t i = 0; i < std::min(N, list->size()); ++i) read((*list)[i], target[i], range);
}

// Writing.

template <Number T>
Value written(T number) {
  return {static_cast<double>(number)};
}

Value written(Quality quality) { return {quality == Quality::kHigh ? "high" : "low"}; }

Value written(const BestTimes& times) {
  List list;
  for (std::size_t stage = 0; stage < times.size(); ++stage) {
    if (const auto& time = times[stage]) {
      // Fills the gap since the last timed stage with default values, so that a time's position is
      // its stage number. Times for stages 2 and 5 give a list of six entries, and nothing follows
      // the last time.
      list.resize(stage);
      list.push_back(written(*time));
    }
  }
  return {std::move(list)};
}

Value written(const SeenEvents& events) {
  Record seen;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // Only events that were seen get a key; reading leaves the others at their defaults.
    if (events[i]) seen[event_letter(i)] = written(1);
  }
  return {std::move(seen)};
}

Value written(const PerCompanion<bool>& joined) {
  List list(joined.size());
  for (int i = 1; i <= kCompanionCount; ++i) {
    if (joined[i]) list[i] = written(1);
  }
  return {std::move(list)};
}

Value written(const PerCompanion<Companion>& companions) {
  // Entry 0 stays a default value, because companions are numbered from 1.
  List list(1);
  for (int i = 1; i <= kCompanionCount; ++i) {
    // The name comes first, and read skips it by position without checking it.
    List columns{Value{kCompanionNames[i]}};
    for_each_column(companions[i], [&](auto member, Range) { columns.push_back(written(member)); });
    list.push_back({std::move(columns)});
  }
  return {std::move(list)};
}

template <class T, std::size_t N>
Value written(const std::array<T, N>& values) {
  List list;
  list.reserve(N);
  for (const T& value : values) list.push_back(written(value));
  return {std::move(list)};
}

void mend_bag(Save& save) {
  for (Bow& bow : save.yumi) {
    // Only upper limits are needed here, because the default range has already kept stored numbers
    // from going below 0.
    bow[yumi_kind] = std::min(bow[yumi_kind], kBowKindCount);
    for (const BowSlot slot : {yumi_kakusan, yumi_shuchu, yumi_honsu, yumi_mame}) {
      bow[slot] = std::min(bow[slot], kMostPieces);
    }
  }
  // Equips the first bow in the bag if the equipped place is empty. Setting jequip changes what
  // equipped_bow returns, which ends the loop.
  for (int place = 0; place < yumikazu && is_empty(equipped_bow(save)); ++place) {
    if (!is_empty(save.yumi[place])) save.jequip = place;
  }
  // Reached with an empty place only when the whole bag is empty; the player then gets a bow of
  // the starting kind.
  if (is_empty(equipped_bow(save))) callyumi(save, save.jequip, yumikind_maniawase);
}

// Only a record that was never started may lack keys.
bool was_mended(const Record& stored, const Save& save) {
  // Comparing the re-encoded save catches every kind of repair without tracking each one: a
  // clamped number, a list of the wrong length or a garbled mark. Stored keys that the game does
  // not know are not compared.
  const Record sound = encode_save(save);
  return std::any_of(sound.begin(), sound.end(), [&](const auto& entry) {
    const auto original = stored.find(entry.first);
    return original == stored.end() ? save.saveflg : original->second != entry.second;
  });
}

}  // namespace

LoadedSave decode_save(const Record& record) {
  Save save;
  // Comes before the reading, so that missing or useless values fall back to those of a new game.
  shokika(save);
  // Any mark at all counts: a garbled one must not cost the player a whole game.
  save.saveflg = is_started(record);
  for_each_key(save, [&](const char* key, auto& member, Range range) {
    if (const auto entry = record.find(key); entry != record.end())
      read(entry->second, member, range);
  });
  // Has to follow the reading, since it also overrides a sevol that was stored.
  if (!record.contains("bgmvol")) save.sevol = 0;
  // Progress without the mark is given up, which counts as mending: the store keeps a copy of it.
  if (!save.saveflg) shokika(save);
  mend_bag(save);
  // These three entries hold in every save, whatever the record says. They are set before the
  // comparison below, so a record that contradicts them counts as mended.
  save.jhissatuoboe[hissatu_none] = true;
  save.stagedispflg[1] = true;
  save.dbnakamaflg[0] = false;
  return {save, was_mended(record, save)};
}

Record encode_save(const Save& save) {
  Record record;
  if (save.saveflg) record[kStartedMark] = written(1);
  for_each_key(save,
               [&](const char* key, const auto& member, Range) { record[key] = written(member); });
  return record;
}

bool is_started(const Record& record) { return record.contains(kStartedMark); }

Record settings_of(const Record& record) {
  Record settings;
  for (const char* key : {"qua", "bgmvol", "sevol"}) {
    // Entries are copied as stored, without a range check, and missing keys stay missing.
    if (const auto entry = record.find(key); entry != record.end()) settings.insert(*entry);
  }
  return settings;
}

void shokika(Save& save) {
  // Assigning through the base class resets only the Progress part and leaves the other members of
  // Save untouched.
  static_cast<Progress&>(save) = {};
  callyumi(save, 0, yumikind_maniawase);
}

}  // namespace vostrel
