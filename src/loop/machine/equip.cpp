// Choosing what to take into battle: the bow and the special move.
#include <algorithm>

#include "core/bows.h"
#include "core/sound.h"
#include "loop/machine/descriptions.h"
#include "loop/machine/screens.h"
#include "loop/machine/stat_list.h"
#include "loop/machine/widgets.h"

namespace vostrel {
namespace {

constexpr Cell kLesson{buf_hissatu, 0, 96, 232, 136};
constexpr Cell kChosenMarker{buf_hissatu, 0, 48, chip, chip};

// The place follows from the move's number, so a move that is passed over leaves a gap and the
// others stay where they are.
void offer_move(Game& game, SpecialMove move) {
  const Position at{4.0 + chip * move, 190};
  panel_draw(game, kMoveIcon.frame(move), at.x, at.y);
  if (move == game.s.jhissatu) panel_draw(game, kChosenMarker, at.x, at.y + chip + game.home.bob());
  if (square_tapped(game, at)) {
    game.s.jhissatu = move;
    play(game, se_jihanki3);
  }
}

}  // namespace

void run_equip_screen(Game& game) {
  Save& save = game.s;
  panel_title(game, u"そうびをえらべなさい");
  for (int place = 0; place < yumikazu; ++place) {
    const Position at = show_bag_place(game, place);
    if (!is_empty(save.yumi[place]) && square_tapped(game, at)) {
      // jequip is set first, so that the save handed to full_quiver already names the new bow.
      save.jequip = place;
      game.rabbit.jya = full_quiver(save);
      play(game, se_jihanki3);
    }
  }
  // stakaki both draws the list and tells its length. Up to 6 rows the description stands at 212,
  // and each further row pushes it down by 13: 8 rows give 238.
  const int extra_rows = std::max(stakaki(game) - 6, 0);
  panel_print(game, yumikaisetu(equipped_bow(save)[yumi_kind]), 6,
              212 + kStatRowHeight * extra_rows);
  offer_way_to_menu(game);
}

void run_special_move_screen(Game& game) {
  panel_title(game, u"ひっさつわざをえらぶのだ");
  panel_draw(game, kLesson, 6, 18);
  panel_print(game, kSpecialMoves[game.s.jhissatu].hismes, 6, 160);
  for (int move = 0; move < kSpecialMoveCount; ++move) {
    if (game.s.jhissatuoboe[move]) offer_move(game, static_cast<SpecialMove>(move));
  }
  offer_way_to_menu(game);
}

}  // namespace vostrel
