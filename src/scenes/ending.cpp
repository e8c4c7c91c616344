// After stage 46: the crown becomes a flowerpot, and the staff roll passes over a harvest festival.

#include <algorithm>

#include "battle/background.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/transition.h"
#include "scenes/pages.h"
#include "scenes/scenes.h"

namespace vostrel {
namespace {

constexpr Cell kCrown{buf_movie, 2560, 0, 16, 16};
constexpr Cell kFestivalSky{buf_haikei, 0, 48, 320, 240};
constexpr Cell kFestival{buf_movie, 96, 720, 320, 80};
constexpr Cell kWalker{buf_movie, 1008, 0, 80, 64};  // the rabbit in the treadwheel

// The walker's pictures. `movani` is the one that shows, and carries over from page to page.
constexpr int kLastStride = 7;
// The stride at which the wheel's thump sounds once the rabbit is back at work.
constexpr int kThump = 6;
constexpr int kFirstRest = 8;
constexpr int kLastRest = 10;
constexpr int kFirstWave = 11;
constexpr int kLastWave = 12;

constexpr int kRollWindow = 288;   // rows of the credits that show at once
constexpr int kRollTravel = 1280;  // and how far they scroll

void strike_up(Game& game) { start_music(game, bgm_mori); }

void hang_crown(Game& game) { draw(game.screen, kCrown, 155, 167); }
// Sinks one row for each count of movtim, from where hang_crown held it; wear_crown's 267 is the
// place reached at 100.
void lower_crown(Game& game) { draw(game.screen, kCrown, 155, 167 + game.scene.movtim); }
void wear_crown(Game& game) { draw(game.screen, kCrown, 155, 267); }

// The credits rise out of the ground until they fill their window, and then scroll within it.
void scroll_credits(Game& game) {
  Scene& scene = game.scene;
  const int top = kRollWindow - scene.endcount;
  // Nothing shows for the first 30 frames: until then this is zero or less, and so is the height
  // taken from it, which the test before drawing keeps out.
  const int risen = scene.movtim - 30;
  scene.endcount = std::min(risen, kRollWindow);
  if (risen > kRollWindow) ++scene.endscr;
  // A second row a frame hurries the end. At movtim 1480 the scroll stands at 1162, and the
  // remaining 118 rows take 59 frames, so it stops at 1539, just before the walker slows to its
  // rest at 1540.
  if (scene.movtim > kRollTravel + 200) ++scene.endscr;
  scene.endscr = std::min(scene.endscr, kRollTravel);
  if (risen > 0) draw(game.screen, {buf_special, 0, scene.endscr, yoko, scene.endcount}, 0, top);
}

void draw_festival_sky(Game& game) { draw(game.screen, kFestivalSky, 0, movoffy); }

void draw_festival(Game& game) {
  draw(game.screen, kFestival, 0, 256);
  draw(game.screen, kWalker.frame(game.scene.movani), 120, 251);
}

// Toward the end the walker's pictures run on into those of its rest.
void roll_credits(Game& game) {
  Scene& scene = game.scene;
  draw_festival_sky(game);
  // Drawn between sky and festival, so the festival hides the lower edge and the credits seem to
  // come out of the ground.
  scroll_credits(game);
  if (tick(scene.movanis, 3)) ++scene.movani;
  // Up to frame 1540 the strides go round from 0 to 7; after that nothing sends them back, and the
  // count runs on into the resting pictures.
  if (scene.movtim < kRollTravel + 260 && scene.movani > kLastStride) scene.movani = 0;
  draw_festival(game);
}

void mop_brow(Game& game) {
  Scene& scene = game.scene;
  if (tick(scene.movanis, 4)) ++scene.movani;
  // Takes in whatever picture the page before left, then goes round 8, 9 and 10.
  if (scene.movani < kFirstRest || scene.movani > kLastRest) scene.movani = kFirstRest;
  draw_festival_sky(game);
  draw_festival(game);
}

void raise_paw(Game& game) {
  game.scene.movani = kFirstWave;
  // Clearing the tick count gives the first waving picture its full time.
  game.scene.movanis = 0;
}

void wave(Game& game) {
  Scene& scene = game.scene;
  // The second waving picture is held until the page ends.
  if (tick(scene.movanis, 3) && scene.movani < kLastWave) ++scene.movani;
  draw_festival_sky(game);
  draw_festival(game);
}

void go_back_to_work(Game& game) {
  Scene& scene = game.scene;
  // The test sits behind the tick, so the thump sounds once as the picture arrives and not in
  // every frame that it is held.
  if (tick(scene.movanis, 3) && ++scene.movani == kThump) play(game, se_basi);
  // The wave page leaves picture 12 behind, which this turns into stride 0 in the first frame.
  if (scene.movani > kLastStride) scene.movani = 0;
  draw_festival_sky(game);
  draw_festival(game);
}

// Home is by the shore again.
void leave(Game& game) {
  bgreset(game);
  game.bg = bg_shore;
  // Called as the last page begins, so the wipe starts once while show_new_world goes on drawing
  // underneath.
  trans_whole_screen(game, phase_menu_init, 4);
}

// The story in playing order. Pages from the credits on name no panel and draw their picture
// through `animate`. The four with the walker share `movani`, so their order matters: each picks
// up from the picture that the one before it left, except the wave, which sets its own through
// raise_paw.
constexpr Page kEnding[] = {
    {.panel = 20, .caption = u"ながいたたかいが、おわった。", .begin = strike_up},
    {.panel = 20, .caption = u"おいつめられた、めかうちゅうおうは"},
    {.panel = 20, .caption = u"れいせいにかんがえた。"},
    {.panel = 21, .caption = u"ぽちっ。", .sound = se_kaminari},
    {.panel = 22, .caption = u"こんどのは、じばくぼたんだった。", .sound = se_kaminariotosi},
    {.panel = 23, .caption = u"てつくずは、ほしじゅうにふりそそぎ"},
    {.panel = 23, .caption = u"たいへんよいこやしになった。"},
    {.panel = 24, .caption = u"がれきのなかで、なかみがないていた。"},
    {.panel = 24, .caption = u"わがはいは、ただ、いちどでいいから"},
    {.panel = 24, .caption = u"にんじんを、たべてみたかったのである。"},
    {.panel = 24, .caption = u"...いえば、あげただよ。"},
    {.panel = 24, .caption = u"ちきゅうは、なんだったのか。"},
    {.panel = 25, .caption = u"ごさくは、たねをひとつぶさしだした。"},
    {.panel = 25, .caption = u"じぶんでつくると、もっとうめえだ。"},
    {.panel = 26, .length = 31, .animate = hang_crown},
    {.panel = 26, .animate = lower_crown},
    {.panel = 26, .length = 31, .animate = wear_crown},
    {.panel = 27, .caption = u"かんむりが、かえってきた。"},
    {.panel = 27, .caption = u"おうさまばんざい!ちていのたみも、ばんざい!"},
    {.panel = 28, .caption = u"あながふたつ。みずはけがよさそうだべ。"},
    {.panel = 29, .caption = u"かんむりは、うえきばちになった。"},
    {.panel = 29, .caption = u"おうさまはいなくなり、のうかがふたりになった。"},
    {.panel = 29, .caption = u"がそりんは、とりあげられた。"},
    {.panel = 30, .caption = u"あめのひも、かんかんでりのひも"},
    {.panel = 30, .caption = u"うちゅうおうは、まった。"},
    {.panel = 30, .caption = u"まつのは、もともととくいだった。"},
    {.panel = 30, .caption = u"そして、ついに。"},
    {.panel = 31, .caption = u"これがにんじんか!しろくて、からくて、うまい!"},
    {.panel = 31, .caption = u"だいこんだった。"},
    {.panel = 31, .caption = u"ごさくは、いっしょうだまっていることにした。"},
    {.length = kRollTravel + 291, .animate = roll_credits, .lingers = true},
    {.length = 61, .animate = mop_brow},
    {.length = 31, .begin = raise_paw, .animate = wave},
    {.length = 61, .animate = go_back_to_work},
    {.length = 61, .animate = show_new_world},
    {.caption = u"おしまい", .sound = se_popin, .animate = show_new_world},
    {.begin = leave, .animate = show_new_world},
};

}  // namespace

void play_ending(Game& game) { play_picture_story(game, kEnding); }

}  // namespace vostrel
