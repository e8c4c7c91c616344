/*
 * Merges two bows from the bag into one, for a price. The Combination holds the whole plan between
 * frames: the two places, kotti and atti, the finished bow karigo and the price gouseihi. Its
 * phase leads from the first choice to the second, then to the confirmation and the result, and
 * back to the start. The bag and the money change only in carry_out; until then the plan can be
 * dropped without loss.
 */
#include "battle/spawn.h"
#include "core/bows.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "loop/machine/screens.h"
#include "loop/machine/stat_list.h"
#include "loop/machine/widgets.h"

namespace vostrel {
namespace {

// Shows the bag, and returns the place that was tapped, if any.
int pick_bow(Game& game, TextView prompt) {
  panel_title(game, u"ごうせいするとすきるが\nいっしょくたになります");
  panel_print(game, prompt, 6, 46);
  int picked = kNoPlace;
  for (int place = 0; place < yumikazu; ++place) {
    const Position at = bag_place(place, 60);
    // The first choice is marked and cannot be tapped again, so a bow is not merged with itself.
    // Empty places are refused too.
    const bool taken = place == game.machine.combination.kotti;
    draw_bag_place(game, place, at, taken ? kPickedPlace : kPlainPlace);
    if (!taken && !is_empty(game.s.yumi[place]) && square_tapped(game, at)) {
      play(game, se_jihanki);
      picked = place;
    }
  }
  return picked;
}

void pick_first(Game& game, Combination& plan) {
  // Cleared before pick_bow, which reads kotti to mark the taken place; otherwise the choice from
  // the last round would still be marked and blocked.
  plan.kotti = plan.atti = kNoPlace;
  plan.kotti = pick_bow(game, u"*1こめをえらんで*");
  if (plan.kotti != kNoPlace) plan.gouseiphase = gouseiphase_select_atti;
}

void pick_second(Game& game, Combination& plan) {
  plan.atti = pick_bow(game, u"*2こめをえらんで*");
  if (plan.atti == kNoPlace) return;
  const Bow& first = game.s.yumi[plan.kotti];
  const Bow& second = game.s.yumi[plan.atti];
  plan.karigo = karigouseiyumi(first, second);
  // Levels 5 and 7 cost 1000 + 10 * 12 = 1120. The first level is turned into an Amount so that
  // the sum is worked out in that type.
  plan.gouseihi = 1000 + 10 * (Amount{first[yumi_lv]} + second[yumi_lv]);
  plan.gouseiphase = gouseiphase_kakunin;
}

void puff_of_magic(Game& game) {
  for (int k = 0; k < 16; ++k) callefe(game, kind_kemuri, menux + 120, menuy + 50, 0, ep * k, 8);
  for (int k = 0; k < 7; ++k) {
    const int x = menux + 90 + rnd(game, 60);
    const int y = menuy + 20 + rnd(game, 60);
    callefe(game, kind_kirari, x, y, -(15 + 4 * k));
  }
}

// The merged bow takes the first place and the second is emptied. If the second bow was equipped,
// the equipment moves to the first place, or it would point at nothing. The quiver is filled last,
// because full_quiver works from the changed record. confirm has already checked that the money is
// enough.
void carry_out(Game& game, Combination& plan) {
  Save& save = game.s;
  play(game, se_jihanki3);
  plan.gouseiphase = gouseiphase_shakin;
  save.yumi[plan.kotti] = plan.karigo;
  save.yumi[plan.atti] = {};
  if (save.jequip == plan.atti) save.jequip = plan.kotti;
  save.jkane -= plan.gouseihi;
  puff_of_magic(game);
  game.rabbit.jya = full_quiver(save);
}

void confirm(Game& game, Combination& plan) {
  constexpr Position kButton{190, 33};
  const Cell first = bow_icon(game.s.yumi[plan.kotti][yumi_kind]);
  panel_print(
      game,
      u"*けっかこうなりますが よいのですか?*\nごうせいひ " + digits(plan.gouseihi) + u"えんなり", 5,
      6);
  panel_draw(game, first, 6, 33);
  panel_draw(game, bow_icon(game.s.yumi[plan.atti][yumi_kind]), 66, 33);
  panel_draw(game, first, 126, 33);
  panel_print(game, u"    +    =", 6, 51);
  karikaki(game);
  // Compared anew each frame, before the button is offered, so the price cannot take the money
  // below zero. The greyed button is only drawn and leads nowhere.
  if (game.s.jkane < plan.gouseihi) {
    draw_greyed_small_button(game, u"かねが\nたりぬ", kButton);
  } else if (small_button(game, u"やる", kButton)) {
    carry_out(game, plan);
  }
}

void show_result(Game& game, Combination& plan) {
  panel_title(game, u"*やった*");
  // The picture comes from karigo, which still holds the finished bow after the bag has changed.
  panel_draw(game, bow_icon(plan.karigo[yumi_kind]), 96, 33);
  if (small_button(game, u"やった", {96, 100})) {
    play(game, se_jihanki2);
    plan.gouseiphase = gouseiphase_select_kotti;
  }
}

}  // namespace

// One phase runs per frame, so a choice made now shows its next page on the following frame.
void run_combine_screen(Game& game) {
  Combination& plan = game.machine.combination;
  switch (plan.gouseiphase) {
    case gouseiphase_select_kotti: pick_first(game, plan); break;
    case gouseiphase_select_atti: pick_second(game, plan); break;
    case gouseiphase_kakunin: confirm(game, plan); break;
    case gouseiphase_shakin: show_result(game, plan); break;
  }
  offer_way_back(game, plan.gouseiphase, gouseiphase_select_kotti);
}

}  // namespace vostrel
