#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/constants.h"
#include "core/state/actors.h"
#include "core/state/bow.h"
#include "platform/platform.h"

namespace vostrel {

// Money, experience and fertiliser: wide enough that no sum overflows on the way to its cap.
using Amount = std::int64_t;

constexpr Amount themax = 1999999999;  // the cap of money and of prices
constexpr Amount kExperienceCap = 99999999;
constexpr int hissatugaugemax = 100;
constexpr int ninjinkazu = 4;  // carrots in the field

constexpr int kFloorCount = 16;  // of the underground, with a gap after each dungeon
constexpr int kFloorSize = 10;
constexpr int kItemCount = 4;
constexpr int kCompanionCount = 2;  // numbered from 1

// One of the two moles who join the party underground.
struct Companion {
  int dbhp = 100;
  int dbhpmax = 100;
  int dbmp = 0;
  int dbmpmax = 0;
  int dblv = 1;
  Amount dbexp = 0;
  Amount dbexpmax = 10;  // experience for the next level
  int dbstr = 25;        // strength

  bool operator==(const Companion&) const = default;
};

template <class T>
using PerCarrot = std::array<T, ninjinkazu>;
template <class T>
using PerStage = std::array<T, kStageCount + 1>;
template <class T>
using PerCompanion = std::array<T, kCompanionCount + 1>;
using FloorFlags = std::array<std::array<bool, kFloorSize>, kFloorSize>;

// What a new game sets afresh. Each member is stored under its own name.
struct Progress {
  int jequip = 0;  // the place in the bag of the equipped bow, which is never empty
  Bag yumi{};
  int jhpmax = 30;
  Amount jexp = 0;
  Amount jexpmax = 100;                                    // experience for the next level
  Amount jkane = 500;                                      // money
  SpecialMove jhissatu = hissatu_none;                     // the chosen move
  std::array<bool, kSpecialMoveCount> jhissatuoboe{true};  // the moves learned
  double hissatugauge = 0;                                 // what the moves are paid from
  PerCarrot<int> ninjinlv{1, 1, 1, 1};
  PerCarrot<Amount> ninjinexp{};                    // fertiliser received since planting
  PerCarrot<Amount> ninjinexpmax{5, 5, 5, 5};       // fertiliser for the next level
  PerStage<bool> stagedispflg{false, true};         // shown on the map
  PerStage<bool> stageclearflg{};                   // won
  std::array<bool, teki_boss_king + 1> zukanflg{};  // the enemy kinds met

  bool operator==(const Progress&) const = default;
};

// The save record: the progress, and what outlasts a new game.
struct Save : Progress {
  bool saveflg = false;  // a game has been started
  Quality qua = Quality::kLow;
  double bgmvol = 0;
  double sevol = 0;
  PerCarrot<bool> daikon{};                            // it has come up as a radish
  std::array<bool, 101> dropclear{};                   // by stage: its treasure has dropped before
  PerStage<std::optional<std::int64_t>> timeattack{};  // best times, in milliseconds
  std::array<bool, 26> devtflg{};                      // the dungeon events 'A' to 'Z' seen
  std::array<int, kItemCount> ditemnum{};              // the dungeon items held
  std::array<FloorFlags, kFloorCount> dmaphan{};       // the tiles explored, as [floor][x][y]
  PerCompanion<Companion> dbnakama{{{}, {.dbmp = 12, .dbmpmax = 12}, {.dbmp = 14, .dbmpmax = 14}}};
  PerCompanion<bool> dbnakamaflg{};  // has joined

  bool operator==(const Save&) const = default;
};

}  // namespace vostrel
