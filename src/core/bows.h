#pragma once

#include <array>
#include <optional>

#include "core/state/save.h"
#include "core/text.h"

namespace vostrel {

// How combining two bows treats a slot.
enum CombineRule {
  statype_none,        // the first bow's value
  statype_mama,        // the sum
  statype_hikaku,      // the larger
  statype_hikakutasi,  // the larger, and 1 more if both have any
};

struct BowSlotRule {
  TextView staname;  // printed before the value
  TextView statani;  // printed after it
  int yumimax;       // the cap
  CombineRule statype;
};

// By BowSlot.
constexpr std::array<BowSlotRule, yumi_last> kBowSlots{{
    {u"", u"", 100, statype_none},
    {u"", u"", 9999, statype_mama},
    {u"", u"", 99999, statype_hikakutasi},
    {u"", u"", 99999, statype_hikaku},
    {u"やのはやさ ", u"", 12, statype_hikaku},
    {u"かくさん ", u"ほん", 10, statype_hikakutasi},
    {u"しゅうちゅうほうか ", u"ほん", 10, statype_hikakutasi},
    {u"やのほんすう+ ", u"ほん", 70, statype_mama},
    {u"やが ", u"かいはねる", 3, statype_hikakutasi},
    {u"ひりょうぼーなす+ ", u"ぱー", 9999, statype_mama},
    {u"おたからげっとりつ+ ", u"ぱー", 20, statype_mama},
    {u"かんつう ", u"かい", 3, statype_mama},
    {u"だめーじ+ ", u"ぱー", 255, statype_mama},
    {u"まめが ", u"こでる", 5, statype_mama},
    {u"ひっさつたまり+ ", u"ぱー", 256, statype_mama},
    {u"ゆうどうせいのう ", u"", 100, statype_mama},
    {u"どくだめーじ ", u"かい", 8, statype_mama},
}};

// What a new bow of a kind starts with: its damage and speed, and at most one trait.
struct BowBase {
  int damage = 0;
  int width = 0;
  int speed = 0;
  BowSlot trait = yumi_lv;
  int amount = 0;
};

struct BowKindRow {
  TextView yuminame;
  int yuminedan = 0;  // price
  BowBase yumidef;
};

// By BowKind.
constexpr std::array<BowKindRow, kBowKindCount + 1> kBowKinds{{
    {},
    {u"まにあわせのゆみ", 100, {5, 8, 1}},
    {u"しみったれたゆみ", 150, {6, 8, 2}},
    {u"しましまゆみ", 300, {7, 7, 2, yumi_hiryobonus, 3}},
    {u"ごんぶとゆみ", 1000, {8, 10, 3, yumi_kakusan, 3}},
    {u"かえるゆみ", 800, {8, 8, 2, yumi_haneru, 1}},
    {u"さんごゆみ", 1000, {8, 8, 3, yumi_shuchu, 3}},
    {u"うねうねゆみ", 900, {10, 10, 4}},
    {u"まじめゆみ", 900, {15, 5, 4}},
    {u"ほねゆみ", 500, {7, 7, 1, yumi_honsu, 1}},
    {u"とらじまゆみ", 1000, {12, 12, 2, yumi_dropbonus, 1}},
    {u"かにゆみ", 2000, {13, 7, 4, yumi_kantu, 1}},
    {u"まめゆみ", 2000, {15, 8, 4, yumi_mame, 1}},
    {u"ですましーんゆみ", 2000, {50, 50, 6, yumi_dmgup, 5}},
    {u"じしゃくゆみ", 2000, {16, 20, 3, yumi_homing, 10}},
    {u"どくがえるゆみ", 2000, {20, 70, 3, yumi_doku, 3}},
    {u"ばいあんにーどる", 2000, {20, 20, 4, yumi_histame, 5}},
    {u"でかじまゆみ", 2000, {20, 30, 4, yumi_hiryobonus, 30}},
}};

// One button of the strengthen screen.
struct Strengthening {
  std::array<TextView, 2> kaizoumoji;  // its two lines
  BowSlot kaizoukoumoku;               // the slot that it raises
  int kaizoudaka;                      // by how much
};

constexpr std::array<Strengthening, 3> kStrengthenings{{
    {{u"きほんだめーじ", u"+3"}, yumi_dmg_min, 3},
    {{u"さいこうだめーじ", u"+6"}, yumi_dmg_max, 6},
    {{u"やのはやさ", u"+2"}, yumi_speed, 2},
}};

struct SpecialMoveRow {
  int hismp;        // its cost in gauge
  TextView hismes;  // its description
};

// By SpecialMove.
constexpr std::array<SpecialMoveRow, kSpecialMoveCount> kSpecialMoves{{
    {0, u"のーひっさつ"},
    {20, u"おちたところからすごいひがでます"},
    {30, u"めいちゅうしたばしょにむかって\nおちているやがふっかつしてとんでいきます"},
    {30, u"てきをかんつうしながらはねまわります"},
    {40, u"てきをおいかけてれんぞくしただめーじを\nあたえます"},
}};

constexpr Cell kMoveIcon{buf_hissatu, 0, 0, chip, chip};  // the first of a strip, by SpecialMove

// The bow that a stage's boss may drop.
struct Drop {
  int stage;
  BowKind kind;
  int percent;
};

// Nothing for a stage without a treasure.
std::optional<Drop> droplist(int stage);

inline bool is_empty(const Bow& bow) { return bow[yumi_kind] == 0; }
inline Bow& equipped_bow(Save& save) { return save.yumi[save.jequip]; }
inline const Bow& equipped_bow(const Save& save) { return save.yumi[save.jequip]; }
// Nothing when the bag is full.
std::optional<int> first_empty_place(const Save& save);

// A full hand of arrows.
inline int full_quiver(const Save& save) { return 10 + equipped_bow(save)[yumi_honsu]; }
// The factor that one of the equipped bow's percentage slots stands for.
inline double bonus_factor(const Save& save, BowSlot slot) {
  return 1 + 0.01 * equipped_bow(save)[slot];
}
// The factor by which the equipped bow speeds up what it shoots.
inline double speed_factor(const Save& save) { return 1 + 0.05 * equipped_bow(save)[yumi_speed]; }

// Puts a new bow into a place of the bag.
void callyumi(Save& save, int no, int kind);
// What combining two bows would give. It keeps the kind of the first.
Bow karigouseiyumi(const Bow& first, const Bow& second);

// A kind's picture in the hand (0 at rest, 1 to 3 bent, 4 and 5 released), and its icon.
Cell bow_picture(int kind, int bend);
Cell bow_icon(int kind);

}  // namespace vostrel
