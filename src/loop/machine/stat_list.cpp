/*
 * Prints a bow's name and its nonzero stats, one to a row, for three screens that differ in their
 * Layout. list_stats walks the slots in order, brings each value it lists within its cap and has
 * stat_row word it. Its row count lets a caller put text beneath a list of varying length.
 */
#include "loop/machine/stat_list.h"

#include <algorithm>

#include "core/bows.h"
#include "loop/machine/widgets.h"

namespace vostrel {
namespace {

constexpr Cell kPanelFoot{buf_gamen, 320, 800, 248, 40};  // the panel's own lower end

struct Layout {
  int name_y;
  bool has_heading;
  int rows_y;         // where row 0 would be; the stats begin at row 2
  int first_low_row;  // from this row on the panel has to grow
  BowSlot last_slot;
};

constexpr Layout kEquipLayout{120, true, 124, 6, yumi_doku};
constexpr Layout kStrengthenLayout{88, false, 80, yumi_last, yumi_speed};
constexpr Layout kPreviewLayout{85, true, 90, 9, yumi_doku};

Text stat_row(const Bow& bow, int slot, bool improved) {
  const BowSlotRule& rule = kBowSlots[slot];
  const bool is_damage = slot == yumi_dmg_min;
  Text row(is_damage ? u"だめーじ " : rule.staname);
  if (improved) row += u'>';
  row += digits(bow[slot]);
  // yumi_dmg_max holds the distance above the minimum: 10 with 5 prints as 10~15.
  if (is_damage) row.append(u"~").append(digits(Amount{bow[slot]} + bow[yumi_dmg_max]));
  row += rule.statani;
  // Tests for equality, so it relies on list_stats having lowered the value to the cap beforehand.
  if (bow[slot] == rule.yumimax) row += u'*';
  return row;
}

int list_stats(Game& game, Bow& bow, const Layout& layout, const Bow* to_beat = nullptr) {
  panel_print(game, bow_title(bow), 6, layout.name_y);
  if (layout.has_heading) panel_print(game, u"*すきる*", 6, layout.name_y + 15);
  int row = 2;
  for (int slot = yumi_dmg_min; slot <= layout.last_slot; ++slot) {
    // The upper damage is printed within the row of the lower one. A stat of 0 takes no row, so
    // the later ones move up.
    if (slot == yumi_dmg_max || bow[slot] == 0) continue;
    bow[slot] = std::min(bow[slot], kBowSlots[slot].yumimax);
    const int y = layout.rows_y + kStatRowHeight * row;
    // The foot goes in before the text, which would otherwise be covered where they meet. On the
    // equip screen row 6 stands at 124 + 13 * 6 = 202 and the foot at 215.
    if (row >= layout.first_low_row) panel_draw(game, kPanelFoot, 0, y + kStatRowHeight);
    panel_print(game, stat_row(bow, slot, to_beat != nullptr && (*to_beat)[slot] < bow[slot]), 16,
                y);
    ++row;
  }
  return row;
}

}  // namespace

Text bow_title(const Bow& bow) {
  const Text name(kBowKinds[bow[yumi_kind]].yuminame);
  return bow[yumi_lv] > 0 ? name + u"+" + digits(bow[yumi_lv]) : name;
}

int stakaki(Game& game) { return list_stats(game, equipped_bow(game.s), kEquipLayout); }

void list_strengths(Game& game) { list_stats(game, equipped_bow(game.s), kStrengthenLayout); }

void karikaki(Game& game) {
  Combination& combination = game.machine.combination;
  list_stats(game, combination.karigo, kPreviewLayout, &game.s.yumi[combination.kotti]);
}

}  // namespace vostrel
