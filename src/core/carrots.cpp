/*
 * Works out a carrot's picture and price from its level and experience, and turns it back into a
 * seed. Both kinds of picture take their size from carrot_size and share one sheet layout.
 */
#include "core/carrots.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/save_record.h"

namespace vostrel {
namespace {

// The sizes lie in rows of ten, and the radishes to the right of the carrots.
Cell picture_among(const Cell& sizes, int level, bool radish) {
  // Level 25 gives size 12, which is column 2 of row 1.
  const int size = carrot_size(level);
  return sizes.at(size % 10, size / 10).moved(radish ? 512 : 0, 0);
}

}  // namespace

// Levels 0 to 3 all give size 1, and from level 38 on the size stays at 19.
int carrot_size(int level) { return std::clamp(level / 2, 1, 19); }

Cell planted_carrot(const Save& save, int carrot) {
  return picture_among({buf_ninjin, 0, 64, chip, 64}, save.ninjinlv[carrot], save.daikon[carrot]);
}

Cell whole_carrot(const Save& save, int carrot) {
  return whole_carrot(save.ninjinlv[carrot], save.daikon[carrot]);
}

Cell whole_carrot(int level, bool radish) {
  return picture_among({buf_ninjin, 0, 192, chip, chip}, level, radish);
}

Amount carrot_value(const Save& save, int carrot) {
  const auto fertiliser = static_cast<double>(save.ninjinexp[carrot]);
  // Experience 100 at level 10 is worth 100 * 2.5 = 250.
  return cap_money(cut<Amount>(fertiliser * (1 + 0.15 * save.ninjinlv[carrot])));
}

void replant(Game& game, int carrot) {
  const Progress seed;
  game.s.ninjinlv[carrot] = seed.ninjinlv[carrot];
  game.s.ninjinexp[carrot] = seed.ninjinexp[carrot];
  game.s.ninjinexpmax[carrot] = seed.ninjinexpmax[carrot];
  game.garden.ninjinexpdisp[carrot] = 0;
}

}  // namespace vostrel
