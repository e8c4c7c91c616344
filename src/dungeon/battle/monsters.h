#pragma once

#include <array>

#include "core/sheets.h"
#include "core/text.h"

namespace vostrel {

enum MonsterKind {
  mon_hitodama,  // a soul flame
  mon_wisp,
  mon_poltergeist,
  mon_haunted_flat,
  mon_skull,
  mon_calcium,
  mon_black_belt,
  mon_ghoul,
  mon_zombie,
  mon_worse_zombie,
  mon_mummy,
  mon_miss_roll,
  mon_miss_ribbon,
  mon_giant_zombie,  // the three bosses
  mon_vengeful_ghost,
  mon_longest_roll,
  kMonsterKindCount
};

struct MonsterRow {
  TextView name;
  int hp;
  int base;        // of its attack, and the money that it pays
  int range;       // of its attack, and the experience that it gives
  Cell dbgrp;      // the first of its two pictures
  int frame_time;  // how long each of them shows
};

// By MonsterKind.
constexpr std::array<MonsterRow, kMonsterKindCount> dblist{{
    {u"ひとだま", 30, 3, 3, {buf_dungeon, 0, 720, 32, 64}, 1},
    {u"うぃすぷ", 120, 6, 3, {buf_dungeon, 64, 720, 32, 64}, 1},
    {u"ぽるたーがいすと", 300, 9, 6, {buf_dungeon, 128, 720, 32, 64}, 1},
    {u"じこぶっけん", 1100, 10, 15, {buf_dungeon, 192, 720, 32, 64}, 1},
    {u"すかる", 50, 5, 3, {buf_dungeon, 0, 784, 48, 80}, 15},
    {u"かるしうむ", 150, 20, 10, {buf_dungeon, 96, 784, 48, 80}, 15},
    {u"ゆうだんしゃのほね", 1000, 50, 12, {buf_dungeon, 192, 784, 48, 80}, 15},
    {u"ぐーる", 60, 5, 5, {buf_dungeon, 0, 864, 48, 64}, 24},
    {u"ぞんび", 200, 20, 10, {buf_dungeon, 96, 864, 48, 64}, 24},
    {u"さんげりあ", 900, 40, 15, {buf_dungeon, 192, 864, 48, 64}, 24},
    {u"まみー", 100, 3, 4, {buf_dungeon, 0, 928, 48, 64}, 16},
    {u"ろーるちゃん", 250, 20, 7, {buf_dungeon, 96, 928, 48, 64}, 16},
    {u"りぼんちゃん", 1000, 30, 100, {buf_dungeon, 192, 928, 48, 64}, 1},
    {u"じゃいあんとちていぞんび", 500, 15, 15, {buf_dungeon, 288, 912, 80, 112}, 20},
    {u"だいおんりょう", 1200, 30, 30, {buf_dungeon, 368, 800, 80, 112}, 1},
    {u"ろんげすとろーるちゃん", 45000, 50, 50, {buf_dungeon, 448, 912, 128, 112}, 1},
}};

}  // namespace vostrel
