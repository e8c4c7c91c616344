// The opening: the prologue, then the pages on the new world, then those on the rabbit's fall.

#include <algorithm>

#include "battle/spawn.h"
#include "core/draw.h"
#include "core/sound.h"
#include "core/transition.h"
#include "scenes/buttons.h"
#include "scenes/caption.h"
#include "scenes/pages.h"
#include "scenes/pictures.h"
#include "scenes/prologue.h"
#include "scenes/scenes.h"

namespace vostrel {
namespace {

// Ticks into a page before its caption appears; the page's own caption_delay comes on top.
constexpr int kCaptionFrom = 10;

constexpr Cell kNavi{buf_movie, 0, 304, 48, 48};  // its strip ends as the mecha king
constexpr Cell kKingKicking{buf_movie, 96, 352, 48, 48};
constexpr Cell kOnTheBrink{buf_movie, 304, 256, 32, 48};
constexpr Cell kFlailing{buf_movie, 336, 848, 48, 48};
constexpr Cell kFalling{buf_movie, 432, 848, 48, 48};
constexpr Cell kUsurper{buf_movie, 144, 352, 64, 64};
constexpr Cell kCrown{buf_movie, 528, 368, 64, 48};

// The world comes down over the moon behind a line of smoke.
void grow_world(Game& game) {
  const int time = game.scene.movtim;
  // The page has 101 ticks, so its last, tick 100, uncovers 0.96 * 100 = 96 rows: the whole
  // picture, in the very place where show_new_world then draws it.
  const double rows = 0.96 * time;
  draw(game.screen, kStars, 0, movoffy);
  draw(game.screen, kMoon, 128, 184);
  draw(game.screen, kNewWorld.with_height(cut(rows)), 112, 168);
  if (time % 8 == 0) play(game, se_nyu);
  // The smoke starts along the lower edge of the part uncovered so far, where the picture is cut
  // off.
  for (int i = 0; i < 16; ++i) callefe(game, kind_kemuri, 112 + rnd(game, 96), 168 + rows);
}

// The picture of a strip that plays once, five ticks a picture.
int unfolded(const Scene& scene, int last) { return std::min((scene.movtim + 1) / 5, last); }

void draw_pair_on_cliff(Screen& screen, int navi_picture) {
  draw(screen, kNavi.frame(navi_picture), 165, 214);
  draw(screen, kOnTheBrink, 192, 224);
}

void peer_over_cliff(Game& game) { draw_pair_on_cliff(game.screen, 0); }

// The strip has reached picture (24 + 1) / 5 = 5 when the sound plays, and stays on its last, 10,
// from tick 49. The caption waits until tick 10 + 50 = 60, when the change is complete.
void burst_costume(Game& game) {
  if (game.scene.movtim == 24) play(game, se_kemuri);
  draw_pair_on_cliff(game.screen, unfolded(game.scene, 10));
}

// The rabbit stands on nothing, notices, and drops.
void kick_off_cliff(Game& game) {
  const int time = game.scene.movtim;
  draw(game.screen, kKingKicking, 175, 214);
  if (time == 100) play(game, se_hyun);
  if (time < 50) {
    draw(game.screen, kOnTheBrink, 224, 224);
  } else {
    // Without the lower bound the square would drop the rabbit by 51 * 51 pixels at tick 50. As it
    // is, the rabbit hangs level through tick 101, then falls 1 pixel by tick 102 and 100 by tick
    // 111, and the lower black bar covers what leaves the picture area.
    const int falling = std::max(time - 101, 0);
    draw(game.screen, kFlailing.frame(time / 4 % 2), 224, 224 + falling * falling);
  }
}

void spiral_down(Game& game) {
  const int time = game.scene.movtim;
  const double angle = 0.2 * time;
  // The radius sets both the distance from the centre (160, 216) and the size: 100 pixels and
  // scale 3 at tick 0, nothing at tick 100. The page must not run longer, or the radius turns
  // negative.
  const int radius = 100 - time;
  draw_turned(game.screen, kFalling.frame(time / 4 % 2), 160 + radius * cos(angle),
              216 + radius * sin(angle), angle, 0.03 * radius, 0.03 * radius);
}

void draw_coronation(Screen& screen, int pose, int crown_y) {
  draw(screen, kKingsHall, 0, movoffy);
  draw(screen, kUsurper.frame(pose), 128, 216);
  draw(screen, kCrown, 128, crown_y);
}

// The crown comes down a pixel a tick from 84 and reaches 184 on the page's last tick, 100. That
// is where gloat holds it, so the page length and the two heights belong together.
void crown_usurper(Game& game) { draw_coronation(game.screen, 0, 84 + game.scene.movtim); }

void gloat(Game& game) { draw_coronation(game.screen, unfolded(game.scene, 5), 184); }

// As the begin of the last page this runs in the middle of play_pages. play_opening tests for the
// fall pages right after, so their tick 0 is drawn within the same tick and no black frame comes
// between.
void turn_to_the_fall(Game& game) { begin_section(game.scene, kFallPages); }

// The rabbit arrives home as the story leaves it: flat on the ground.
void leave(Game& game) {
  game.rabbit.makeflg = kLying;
  game.rabbit.jani = 2;
  game.rabbit.jmuki = -1;
  trans_whole_screen(game, phase_menu_init);
}

constexpr Page kNewWorldStory[] = {
    {.panel = 1, .caption = u"がっしゃーん。", .sound = se_gasyan},
    {.panel = 1, .caption = u"3ねんめに、やが、いいところにあたった。"},
    {.panel = 1, .caption = u"うちゅうおうは、こなごなになった。"},
    {.panel = 1, .caption = u"あとには、いしとがらくただけがのこった。"},
    {.panel = 2, .caption = u"ぽけっとに、たねがひとつぶあった。", .sound = se_popin},
    {.panel = 2, .caption = u"ためしにうえたら、めがでた。"},
    {.panel = 3, .caption = u"こわれたUFOは、よいこやしになった。"},
    {.panel = 3, .caption = u"こやしなら、いくらでもあった。"},
    {.panel = 3, .caption = u"にんじんは、そだった。"},
    {.panel = 3, .caption = u"ちょっと、そだちすぎた。"},
    {.caption = u"ねっこは、つきをまるごとつつみこみ", .animate = grow_world},
    {.caption = u"うみができ、もりができ、ほしになった。", .animate = show_new_world},
    {.caption = u"そのなも、ぼすとれるけるむんと。", .animate = show_new_world},
    {.caption = u"いちどでいえたものは、まだいない。", .animate = show_new_world},
    {.begin = turn_to_the_fall},
};

constexpr Page kFallStory[] = {
    {.panel = 4, .caption = u"ごさくは、あたらしいほしのおうになった。", .sound = se_basi},
    {.panel = 5, .caption = u"へいわだった。"},
    {.panel = 5, .caption = u"ゆみは、ものほしざおになった。"},
    {.panel = 6, .caption = u"そのころ、こなごなだったうちゅうおうは"},
    {.panel = 6, .caption = u"めかになって、さいほうをしていた。"},
    {.panel = 7, .caption = u"なび:このさき、とくだいにんじんです。", .sound = se_popin},
    {.panel = 7, .caption = u"なび:がけまで、みちなりです。"},
    {.panel = 8,
     .caption = u"ごさく:どれどれ。かんむり、もっててけろ。",
     .animate = peer_over_cliff},
    {.panel = 13, .caption = u"ごさく:なび、ちゃっくがあいてるだよ。"},
    {.panel = 8,
     .length = 151,
     .caption = u"めかうちゅうおう:あんないをしゅうりょうします。",
     .animate = burst_costume,
     .caption_delay = 50,
     .lingers = true},
    {.panel = 8, .length = 151, .sound = se_basi, .animate = kick_off_cliff},
    {.panel = 9, .caption = u"ごさく:にんじんはあああああ!?", .animate = spiral_down},
    {.panel = 10, .caption = u"めかうちゅうおう:もくてきちは、ましたである。"},
    {.caption = u"めかうちゅうおう:このほしも、にんじんも", .animate = crown_usurper},
    {.caption = u"めかうちゅうおう:ぜーんぶ、わがはいのもの!", .sound = se_popin, .animate = gloat},
    {.panel = 11, .caption = u"ごさく:ぐえ。", .sound = se_kaminariotosi},
    {.panel = 12, .caption = u"こうして、おうさまはのうかにもどった。"},
    {.panel = 12, .caption = u"とりかえせ、かんむり。はたけのあいまに。"},
    {.panel = 12, .begin = leave},
};

// Hides whatever the animations draw outside the picture area.
void draw_black_bars(Screen& screen) {
  draw(screen, kBlackScreen.with_height(movoffy), 0, 0);
  draw(screen, kBlackScreen.with_height(240), 0, movoffy + 240);
}

// The first skip leads to the fall, which makes sense by itself; the second leads home.
void skip(Game& game) {
  if (game.scene.movflg == kFallPages) {
    leave(game);
  } else {
    turn_to_the_fall(game);
  }
}

}  // namespace

// The sections are tested in story order and without else, which lets a new one start within the
// tick that ended the one before. movtim advances before the skip is handled, so a section entered
// by skipping still begins at tick 0. Captions go on after the bars, which could otherwise cover
// them.
void play_opening(Game& game) {
  Scene& scene = game.scene;
  draw(game.screen, kBlackScreen, 0, 0);
  if (scene.movflg == kTitlePlate) show_title_plate(game);
  if (scene.movflg == kTheft) play_theft(game);
  if (scene.movflg == kShed) play_shed(game);
  if (scene.movflg == kWar) play_war(game);
  if (scene.movflg == kNewWorldPages) play_pages(game, kNewWorldStory, kCaptionFrom);
  if (scene.movflg == kFallPages) play_pages(game, kFallStory, kCaptionFrom);
  ++scene.movtim;
  draw_black_bars(game.screen);
  manmesdasi(game);
  if (skip_button(game)) skip(game);
}

}  // namespace vostrel
