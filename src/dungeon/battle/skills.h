#pragma once

#include <array>

#include "core/state/save.h"
#include "core/text.h"

namespace vostrel {

enum SkillEffect { kGatherArrows, kEarthWall, kStrike, kStrikeAll };

// A companion's damage: `factor` times its strength, a roll of `spread` times its range, and
// `bonus`.
struct SkillDamage {
  double factor = 1;
  int spread = 1;
  int bonus = 0;
};

// What a companion can do in battle.
struct BattleSkill {
  TextView name;
  int cost;  // in MP
  SkillEffect effect;
  TextView deed{};  // follows the companion's name
  SkillDamage damage{};
  int hits = 1;
};

constexpr BattleSkill kPunch{u"なぐる", 0, kStrike, u" は なぐりかかった!"};

// The levels at which a companion learns its three skills.
constexpr std::array kSkillLevels{1, 5, 10};

constexpr PerCompanion<std::array<BattleSkill, kSkillLevels.size()>> kBattleSkills{{
    {},
    {{
        {u"やをひろう", 5, kGatherArrows},
        {u"つちかべ", 6, kEarthWall, u"は つちかべ をだした!\nみかたのだめーじがはんげんする!"},
        {u"つめれんだ", 10, kStrike, u" は なぐりまくった!", {}, 6},
    }},
    {{
        {u"いしなげ", 5, kStrike, u" は いしをなげつけた!", {1.5, 2, 5}},
        {u"いわなげ", 10, kStrike, u" は いわをなげつけた!", {5, 5, 20}},
        {u"ひをふく", 10, kStrikeAll, u" は ひをふいた!", {2, 2, 50}},
    }},
}};

}  // namespace vostrel
