/*
 * Opens a thought pop-up while the rabbit stands near a carrot, and lets a ripe one be eaten or
 * sold. ninjins is how far the pop-up has opened, from 0 towards 1, ninjinr drives the wobble and
 * ninjintim the button pictures; close_popup resets all three. A tap goes through eat or sell,
 * which credit the save record, and then pull_up, which replants the place and closes the pop-up.
 */
#include "loop/harvest.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/bows.h"
#include "core/carrots.h"
#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/save_record.h"
#include "core/sound.h"
#include "loop/flourish.h"

namespace vostrel {
namespace {

constexpr Cell kThought{buf_ninjin, 0, 304, 224, 160};
constexpr Cell kBubble{buf_ninjin, 224, 304, 32, 32};
constexpr Cell kEatPicture{buf_ninjin, 256, 304, 80, 64};
constexpr Cell kSellPicture{buf_ninjin, 336, 304, 80, 64};
constexpr Area kEat{60, 128, 140, 192};
constexpr Area kSell{180, 128, 260, 192};
constexpr Position kMiddle{160, 160};
// In pixels to either side of the carrot.
constexpr int kReach = 12;
constexpr int kRadishOdds = 512;

struct Comment {
  TextView carrot;
  TextView radish;
};

// By the picture's size.
constexpr std::array<Comment, 20> ninjinkaisetu{{
    {u"とられました", u"とられました"},
    {u"たねのじょうたいです", u"たねのじょうたいです"},
    {u"ふたばがでました", u"ん?"},
    {u"じゅんちょうにそだっています", u"あれ?"},
    {u"たべられるけど、もっとそだてたい", u"これ..."},
    {u"はんにんまえのにんじん", u"だいこん..."},
    {u"みがつまってきました", u"だいこんだ..."},
    {u"りっぱです", u"りっぱだけど、だいこん"},
    {u"いちばにだしてもはずかしくない", u"いちばにだせるだいこん"},
    {u"がぜんおおきくなってきました", u"がぜんおおきくなっただいこん"},
    {u"すばらしいせいちょうぐあい", u"すばらしいだいこん"},
    {u"ぱんぱんです", u"ぱんぱんなだいこん"},
    {u"とくだいさいず", u"とくだいさいずのだいこん"},
    {u"ぷろれすらーのうでさいず", u"だいこん おぶ だいこん"},
    {u"けいりんせんしゅのふとももさいず", u"もーすと ばりあぶる だいこん"},
    {u"れいぞうこにもはやはいらない", u"DAIKON"},
    {u"にんじんをこえるそんざいかん", u"わがままぼでぃだいこん"},
    {u"ふたりがかりでやっともちあがる", u"だいこんのつま10ねんぶん"},
    {u"いっかげつぶんのえいようかをもつ", u"ふろふきだいこん10ねんぶん"},
    {u"きんぐさいず　でかいでかすぎる", u"だいこんおろし100ねんぶん"},
}};

void close_popup(Garden& garden) {
  garden.ninjins = 0;
  garden.ninjinr = 0;
  garden.ninjintim = 0;
}

// The two scales of a jelly's wobble, which dies out as the pop-up opens.
double swell(const Garden& garden) { return 1 + sin(garden.ninjinr - 3.14) * (1 - garden.ninjins); }
double squash(const Garden& garden) {
  return 1 + cos(garden.ninjinr - 3.14) * (1 - garden.ninjins);
}

void draw_wobbling(Screen& screen, const Garden& garden, const Cell& cell) {
  // At 0.98 the wobble is down to two hundredths of the size, so the plain scaled drawing can take
  // over unnoticed.
  if (garden.ninjins < 0.98) {
    draw_turned(screen, cell, kMiddle.x, kMiddle.y, 0, swell(garden), squash(garden));
  } else {
    draw_scaled(screen, cell, kMiddle.x, kMiddle.y, 1);
  }
}

// The bubbles start almost together near height 174 and spread as the pop-up opens, to about 224,
// 244 and 264.
void draw_bubbles(Game& game) {
  const double s = game.garden.ninjins;
  const double drift = 0.1 * game.garden.ninjinr;
  for (int k = 0; k < 3; ++k) {
    draw(game.screen, kBubble.at(0, k), game.rabbit.jx - 16 + cos(drift + k) * (6 - k),
         174 + 50 * s + 20 * k * s + sin(drift + 0.5 * k));
  }
}

void draw_button(Screen& screen, const Garden& garden, const Cell& picture, double x, double tilt) {
  // The two scales are passed the other way round than in draw_wobbling, so the buttons wobble
  // against the thought. Each picture stays for two counts: 0 and 1 give the first, 4 and 5 the
  // third.
  draw_turned(screen, picture.at(0, garden.ninjintim / 2), x, kMiddle.y, tilt, squash(garden),
              swell(garden));
}

void eat(Save& save, int carrot) {
  save.jexp = std::min(save.jexp + carrot_value(save, carrot), kExperienceCap);
  // A bonus factor of 1.5 adds 37, as the fraction is dropped. No limit is set here; run_gauge
  // caps the gauge.
  save.hissatugauge += std::floor(25 * bonus_factor(save, yumi_histame));
}

void sell(Save& save, int carrot) {
  save.jkane = cap_money(save.jkane + carrot_value(save, carrot));
}

void pull_up(Game& game, int carrot) {
  play(game, se_popin);
  flourish(game, kMiddle.x, kMiddle.y);
  replant(game, carrot);
  close_popup(game.garden);
  // Rolled anew for the crop just planted, so a radish gives way to a carrot unless the roll comes
  // up 0 again.
  game.s.daikon[carrot] = rnd(game, kRadishOdds) == 0;
}

// The value must be credited before pull_up, because carrot_value looks the crop up in the record
// and pull_up replaces it. The else keeps one crop from being both eaten and sold.
void offer_harvest(Game& game, int carrot) {
  const Garden& garden = game.garden;
  draw_button(game.screen, garden, kEatPicture, 100, 1 - garden.ninjins);
  draw_button(game.screen, garden, kSellPicture, 220, garden.ninjins - 1);
  if (airbutton(game, kEat)) {
    eat(game.s, carrot);
    pull_up(game, carrot);
  } else if (airbutton(game, kSell)) {
    sell(game.s, carrot);
    pull_up(game, carrot);
  }
}

void describe(Screen& screen, const Save& save, int carrot) {
  const int level = save.ninjinlv[carrot];
  const bool radish = save.daikon[carrot];
  const Comment& comment = ninjinkaisetu[carrot_size(level)];
  const Text heading = (radish ? u"だいこんれべる " : u"にんじんれべる ") + digits(level);
  print(screen, level == ninjinlvfinal ? heading + u"*" : heading, 64, 100);
  print(screen, u"かち " + digits(carrot_value(save, carrot)) + u"えん", 64, 114);
  print(screen, radish ? comment.radish : comment.carrot, 64, 200);
  print(screen, level < kRipeLevel ? u"まだしゅうかくできません" : u"しゅうかくかのうです", 64,
        214);
}

void ponder(Game& game, int carrot) {
  Garden& garden = game.garden;
  draw_bubbles(game);
  // Exactly 0 means that the pop-up has just begun to open, so the sound plays once. A harvest
  // closes it again, and it reopens with the sound on the next frame if the rabbit stays.
  if (garden.ninjins == 0) play(game, se_nyu);
  // A quarter of the remaining way each frame: 0.25, 0.44, 0.58 and so on. The text, which waits
  // for 0.9, first shows on the ninth frame.
  garden.ninjins += 0.25 * (1 - garden.ninjins);
  garden.ninjinr += 0.6;
  draw_wobbling(game.screen, garden, kThought);
  garden.ninjintim = (garden.ninjintim + 1) % 6;
  if (game.s.ninjinlv[carrot] >= kRipeLevel) offer_harvest(game, carrot);
  draw_wobbling(game.screen, garden, whole_carrot(game.s, carrot));
  if (garden.ninjins >= 0.9) describe(game.screen, game.s, carrot);
}

}  // namespace

void run_carrot_popup(Game& game) {
  for (int carrot = 0; carrot < ninjinkazu; ++carrot) {
    if (std::abs(game.rabbit.jx - ninjinx[carrot]) <= kReach) {
      ponder(game, carrot);
      return;
    }
  }
  // Reached only when no carrot is near, so walking away resets the pop-up for the next visit.
  close_popup(game.garden);
}

}  // namespace vostrel
