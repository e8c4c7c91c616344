/*
 * Runs the scrolling stage map and the card that asks whether to enter a stage. Tapping an icon
 * stores the stage in battle.genstage and opens the card, which grows out of that icon. sl_confirm
 * links the two: icons and dragging respond only at kNoCard, and the card grows only at kCardOpen.
 * Starting a stage closes the map and hands over to a transition.
 */
#include "loop/stage_map.h"

#include <algorithm>

#include "battle/stage_scripts.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/stage_graph.h"
#include "core/transition.h"

namespace vostrel {
namespace {

constexpr int kMapWidth = 1024;
constexpr double kMapsPerScreen = double{kMapWidth} / yoko;
constexpr Cell kWindow{buf_stageselect, 0, 0, yoko, 300};
constexpr Cell kTrack{buf_stageselect, 256, 496, 320, 16};
constexpr Cell kThumb{buf_stageselect, 256, 480, 112, 16};
constexpr Cell kDot{buf_stageselect, 0, 320, 8, 8};
constexpr Cell kIcon{buf_stageselect, 0, 352, 32, 32};
constexpr DigitStrip kMapDigits{{buf_stageselect, 48, 320, 8, 8}, 8, 6};
constexpr Cell kClosePicture{buf_stageselect, 256, 448, 32, 32};
constexpr Area kCloseMap{0, 252, 32, 284};

constexpr Cell kCard{buf_stageselect, 592, 320, 256, 192};
constexpr Cell kOrnament{buf_stageselect, 256, 320, 48, 48};
constexpr Position kCardMiddle{160, 150};
constexpr Area kCloseCard{256, 60, 282, 83};
constexpr Area kGo{85, 152, 235, 193};
constexpr Area kCancel{85, 198, 235, 239};
constexpr int kFullyGrown = 10;

Cell stage_icon(const Save& save, int stage) {
  const int icon = iconpos[stage].icon;
  // Four icons to a row, with the cleared versions four columns to the right: icon 6 is at column
  // 2, row 1, and once cleared at column 6, row 1.
  return kIcon.at(icon % 4 + (save.stageclearflg[stage] ? 4 : 0), icon / 4);
}

void draw_path(Game& game, const StageNode& from, const StageNode& to) {
  for (int k = 1; k <= 8; ++k) {
    // The dots stand at tenths of the way, from 0.1 to 0.8. Adding 12 centres an 8-pixel dot on a
    // 32-pixel icon.
    draw(game.screen, kDot, from.x + 0.1 * k * (to.x - from.x) + 12 - game.map.selx,
         from.y + 0.1 * k * (to.y - from.y) + 12);
  }
}

void open_card(Game& game, int stage, const Area& icon) {
  StageCard& card = game.map.card;
  // The icon's middle on the screen, with the scroll already taken off. The card grows from here,
  // and sl_contim at 0 starts it from nothing.
  card.sl_conx = icon.left + 16;
  card.sl_cony = icon.top + 16;
  card.sl_confirm = kCardOpen;
  card.sl_contim = 0;
  game.battle.genstage = stage;
}

void offer_stage(Game& game, int stage) {
  const StageNode& node = iconpos[stage];
  for (const int next : node.next) {
    // Entries of 0 or less are no stage. A path is drawn only once the stage it leads to is on
    // show.
    if (next > 0 && game.s.stagedispflg[next]) draw_path(game, node, iconpos[next]);
  }
  const double x = node.x - game.map.selx;
  const double y = node.y;
  const Area icon{x, y, x + kIcon.w, y + kIcon.h};
  draw(game.screen, stage_icon(game.s, stage), x, y);
  const int count = digit_count(stage);
  // Starts further left for each extra digit, so the number keeps to the icon's right edge.
  draw_digits(game.screen, kMapDigits, stage, count, icon.right - kMapDigits.advance * count,
              y + 25);
  if (game.map.card.sl_confirm == kNoCard && airbutton(game, icon)) {
    play(game, se_nyu);
    // During a transition the tap still sounds but opens no card, so genstage is not changed under
    // it.
    if (!game.transition.transflg) open_card(game, stage, icon);
  }
}

// Whichever is held, the picture or the bar's thumb, follows the finger.
void follow_drag(StageMap& map, const Pointer& pointer) {
  if (pointer.leftclick_tim == 1 && pointer.mousey < jimen) {
    // Where the press begins decides what is held, and that stays so until release, even if the
    // finger crosses from the map to the bar.
    map.dragflg = pointer.mousey < 276 ? kDraggingMap : kDraggingBar;
    map.dragx = pointer.mousex;
    map.motoselx = map.selx;
  } else if (pointer.leftclick_tim > 1 && map.dragflg != kNoDrag) {
    const double moved = static_cast<double>(pointer.mousex) - map.dragx;
    // The picture goes with the finger, so the scroll runs against it, while the thumb scrolls the
    // same way but kMapsPerScreen times as far. Measuring from the start of the drag keeps
    // rounding and the clamp from adding up over frames.
    const double scrolled = map.dragflg == kDraggingMap ? -moved : kMapsPerScreen * moved;
    map.selx = std::clamp<double>(map.motoselx + scrolled, 0, kMapWidth - yoko);
  }
}

void draw_growing_card(Screen& screen, const StageCard& card) {
  // Runs from about 0 through 0.5 at sl_contim 5 to about 1 at 10, slow at both ends. The same s
  // scales the way travelled, so the card reaches the middle just as it reaches full size.
  const double s = 0.5 + 0.5 * sin(-1.57 + 0.314 * card.sl_contim);
  const double dx = kCardMiddle.x - card.sl_conx;
  const double dy = kCardMiddle.y - card.sl_cony;
  const double angle = atan(dy, dx);
  const double way = s * length(dx, dy);
  draw_scaled(screen, kCard, card.sl_conx + cos(angle) * way, card.sl_cony + sin(angle) * way, s);
}

void print_small(Screen& screen, TextView text, double x, double y) {
  pos(screen, x, y);
  mes(screen, text, true);
}

void describe_stage(Screen& screen, const Save& save, int stage) {
  draw(screen, stage_icon(save, stage), 144, 96);
  print_centred(screen, u"すてーじ" + digits(stage) + u"にいこうとしています", 160, 132);
  // Shown only for a cleared stage that has a drop. The chance includes the equipped bow's bonus,
  // and the bow's name stays hidden until dropclear is set.
  if (const auto drop = droplist(stage); drop && save.stageclearflg[stage]) {
    const Amount percent = Amount{drop->percent} + equipped_bow(save)[yumi_dropbonus];
    print_small(screen, u"ゆみでるりつ\n" + digits(percent) + u"%", 81, 94);
    print_small(screen, save.dropclear[stage] ? kBowKinds[drop->kind].yuminame : u"??????", 82,
                114);
  }
  // A missing time and a time of 0 both count as no record.
  if (const auto best = save.timeattack[stage].value_or(0); best != 0) {
    print_small(screen, u"きろく\n" + byoudedasu(best) + u"びょう", 180, 94);
  }
}

void animate_ornaments(Screen& screen, StageCard& card) {
  if (tick(card.sl_anis, 15)) card.sl_ani = 1 - card.sl_ani;
  draw(screen, kOrnament.frame(card.sl_ani), 33, 92);
  draw(screen, kOrnament.frame(card.sl_ani), 239, 92, -1);
}

bool leads_underground(int stage) {
  const auto script = sheet(stage);
  // Only the first entry of the script decides. The test for empty has to come first, as front()
  // needs an element.
  return !script.empty() && script.front().sh_kind == timer_dungeon;
}

void start_stage(Game& game) {
  game.map.stageselectflg = kMapClosed;
  // Drawn even when the dungeon wipe is used, so each start asks rnd once.
  const int any_wipe = rnd(game, 4);
  trans(game, phase_battle_init, leads_underground(game.battle.genstage) ? kDungeonWipe : any_wipe);
  // No longer kCardOpen, so run_stage_card shrinks the card from here on.
  game.map.card.sl_confirm = kStageStarted;
}

}  // namespace

void run_stage_map(Game& game) {
  StageMap& map = game.map;
  draw(game.screen, kWindow.moved(cut(map.selx), 0), 0, 0);
  draw(game.screen, kTrack, 0, 284);
  draw(game.screen, kThumb, 0.3125 * map.selx, 284);
  for (int stage = 1; stage <= kStageCount; ++stage) {
    if (game.s.stagedispflg[stage]) offer_stage(game, stage);
  }
  draw(game.screen, kClosePicture, kCloseMap.left, kCloseMap.top);
  if (airbutton(game, kCloseMap)) {
    play(game, se_po);
    map.stageselectflg = kMapDismissed;
    // This button works while a card is open too, and sends that card away with the map.
    map.card.sl_confirm = kNoCard;
  }
  // Comes after the icons, so a tap that has just opened a card does not also begin a drag.
  if (map.card.sl_confirm == kNoCard) follow_drag(map, game.pointer);
  if (!game.pointer.leftclick) map.dragflg = kNoDrag;
}

void run_stage_card(Game& game) {
  StageCard& card = game.map.card;
  // Every state but kCardOpen shrinks the card, whether it was cancelled or its stage was started.
  const int growth = card.sl_confirm == kCardOpen ? 1 : -1;
  card.sl_contim = std::clamp(card.sl_contim + growth, 0, kFullyGrown);
  if (card.sl_contim > 0) draw_growing_card(game.screen, card);
  // Text and buttons exist only at full size. A dismissed card drops to 9 on its next frame, so it
  // takes no further taps while it shrinks.
  if (card.sl_contim < kFullyGrown) return;

  describe_stage(game.screen, game.s, game.battle.genstage);
  animate_ornaments(game.screen, card);
  if (airbutton(game, kCloseCard) || airbutton(game, kCancel)) {
    play(game, se_po);
    card.sl_confirm = kNoCard;
  } else if (airbutton(game, kGo)) {
    play(game, se_po);
    start_stage(game);
  }
}

}  // namespace vostrel
