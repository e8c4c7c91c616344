/*
 * Combines pairs of bows and compares the whole results, then checks where two icons lie on their
 * sheet.
 */
#include "core/bows.h"

#include <gtest/gtest.h>

namespace vostrel {
namespace {

// Starts from a slot full of sevens, so that a value callyumi left standing would show up in the
// combined bows.
Bow new_bow(BowKind kind) {
  Save save;
  save.yumi[3].fill(7);  // what a sold bow left behind
  callyumi(save, 3, kind);
  return save.yumi[3];
}

TEST(Bows, CombiningFollowsEachSlotsRule) {
  // In the last case 9999 + 9999 is capped at 9999 and then raised to 10000, 40 + 40 is capped at
  // 70, and the focus of 10 becomes 0 while the spread goes from 10 to 11.
  const struct {
    Bow first;
    Bow second;
    Bow result;
  } cases[] = {
      {new_bow(yumikind_maniawase), new_bow(yumikind_simittareta), {1, 1, 7, 8, 2}},
      {new_bow(yumikind_gonbuto), new_bow(yumikind_sango), {4, 1, 9, 10, 3, 4, 0}},
      {new_bow(yumikind_sango), new_bow(yumikind_gonbuto), {6, 1, 9, 10, 3, 0, 4}},
      {new_bow(yumikind_hone), new_bow(yumikind_kaeru), {9, 1, 9, 8, 2, 0, 0, 1, 1}},
      // The caps come before the new level, and before spread swallows focus.
      {{1, 9999, 5, 8, 1, 10, 0, 40},
       {2, 9999, 5, 8, 1, 0, 10, 40},
       {1, 10000, 6, 8, 1, 11, 0, 70}},
  };
  for (const auto& [first, second, result] : cases)
    EXPECT_EQ(karigouseiyumi(first, second), result);
}

TEST(Bows, IconsFillTheSheetInColumnsOfTen) {
  // 336 / 48 = 7 and 432 / 48 = 9, the bottom cell of column 7; 720 / 48 = 15 with y = 0 is the
  // top of column 15.
  EXPECT_EQ(bow_icon(yumikind_torajima), (Cell{buf_yumi, 336, 432, 48, 48}));
  EXPECT_EQ(bow_icon(yumikind_kani), (Cell{buf_yumi, 720, 0, 48, 48}));
}

}  // namespace
}  // namespace vostrel
