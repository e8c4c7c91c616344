/*
 * Runs the title as a chain of steps: splash, intro, zoom, settle, logo and at last the idle
 * screen, which waits for a tap to start the game. titleflg names the current step and titletim
 * counts its frames; begin() changes the one and clears the other. run_title calls the steps in
 * their playing order, so one that ends hands over within the frame, and the next sees a titletim
 * of 0. A tap cuts the splash short to the intro, and any later step to the idle screen.
 */
#include "loop/title.h"

#include <algorithm>
#include <array>

#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/transition.h"
#include "loop/sliders.h"

namespace vostrel {
namespace {

constexpr Cell kSplash{buf_gamen, 688, 608, 256, 64};
constexpr Cell kLogo{buf_title, 0, 0, 320, 80};
constexpr Cell kEmblem{buf_title, 0, 80, 48, 48};
constexpr Cell kTile{buf_title, 96, 80, 96, 80};
// Lies between the restart corner, which ends at y 8, and the volume control drawn at y 416, so a
// tap on either does not start the game as well.
constexpr Area kStart{0, 16, 320, 400};
constexpr Area kRestartCorner{0, 0, 8, 8};
constexpr double kLogoRest = 32;

// How long each picture of the intro is held.
constexpr std::array titleanilist{2, 1, 1, 4, 2, 1, 1, 4, 2, 1, 1, 4};
constexpr int kLastPicture = 11;

// The pictures stand three to a row: number 7 is column 1 of row 2, counted from 0.
constexpr Cell intro_picture(int n) { return Cell{buf_title, 0, 160, 96, 80}.at(n % 3, n / 3); }

void begin(Title& title, TitleStep step) {
  title.titleflg = step;
  title.titletim = 0;
  // The intro times its pictures with this counter and the idle screen thins its veil with it, so
  // each has to find it cleared.
  title.titleanis = 0;
}

void draw_centrepiece(Screen& screen, double scale) {
  draw_scaled(screen, intro_picture(kLastPicture), 160, 240, scale);
  draw_scaled(screen, kEmblem, 160, 240, scale);
}

// From 1 to 0 in ten frames, landing with a thump.
double fall_into_place(Game& game) {
  const int time = game.title.titletim;
  if (time == 10) play(game, se_basi);
  // A quarter of a sine wave, quick at first and gentle at the end: 1 at frame 0, about 0.29 at
  // frame 5, 0 from frame 10 on.
  return time < 10 ? 1 - sin(1.57 / 10 * time) : 0;
}

void show_splash(Game& game) {
  draw(game.screen, kBlackScreen, 0, 0);
  draw(game.screen, kSplash, 32, 208);
  if (game.title.titletim > 75) begin(game.title, kTitleIntro);
}

void play_intro(Game& game) {
  Title& title = game.title;
  draw(game.screen, kWhiteScreen, 0, 0);
  if (title.titletim == 10) play(game, se_kemuri);
  if (title.titletim <= 10) return;
  if (tick(title.titleanis, titleanilist[title.titleani])) {
    if (title.titleani == kLastPicture) {
      begin(title, kTitleZoom);
      // True for pictures 4 and 8, the start of each further round of four.
      play(game, se_hassya);
    } else if (++title.titleani % 4 == 0) {
      play(game, se_kemuri);
    }
  }
  draw_scaled(game.screen, intro_picture(title.titleani), 160, 240, 3);
}

void spin_emblem_in(Game& game) {
  const double s = fall_into_place(game);
  draw(game.screen, kWhiteScreen, 0, 0);
  draw_scaled(game.screen, intro_picture(kLastPicture), 160, 240, 3);
  // The emblem shrinks from 23 times its size to 3 while half a turn unwinds. Settle starts at 3
  // as well, so the handover shows no jump.
  draw_turned(game.screen, kEmblem, 160, 240, 3.14 * s, 3 + 20 * s, 3 + 20 * s);
  if (game.title.titletim >= 20) begin(game.title, kTitleSettle);
}

void settle(Game& game) {
  draw(game.screen, kWhiteScreen, 0, 0);
  draw_centrepiece(game.screen, 1 + 2 * fall_into_place(game));
  if (game.title.titletim >= 20) begin(game.title, kTitleLogo);
}

void drop_logo(Game& game) {
  Title& title = game.title;
  draw(game.screen, kWhiteScreen, 0, 0);
  // Frame 0 is seen only because settle hands over within the same frame; called in another order,
  // the step would start at 1 and stay silent.
  if (title.titletim == 0) play(game, se_nyu);
  draw_centrepiece(game.screen, 1);
  title.logo_y += title.logo_speed;
  if (title.logo_y >= kLogoRest) {
    title.logo_y = kLogoRest;
    if (title.logo_speed > 4) play(game, se_basi);
    // Each landing throws the logo back up at a third of its speed: 12 becomes -3.96. Landings at
    // 4 or less make no sound.
    if (title.logo_speed >= 0) title.logo_speed *= -0.33;
  } else {
    title.logo_speed += 2;
  }
  draw(game.screen, kLogo, 0, title.logo_y);
  if (title.titletim >= 30) begin(title, kTitleIdle);
}

// Drifting tiles, each replaying the intro a little ahead of its neighbours, under a white veil.
void draw_wallpaper(Screen& screen, Title& title) {
  draw(screen, kWhiteScreen, 0, 0);
  for (int column = 0; column < 5; ++column) {
    for (int row = 0; row < 7; ++row) {
      // The first column and row start one tile outside the screen, to fill the gap that the drift
      // opens at the left and top.
      draw(screen, kTile, title.titletim % 96 + 96 * (column - 1),
           title.titletim % 80 + 80 * (row - 1));
      // A cycle of 60 frames gives 15 slots of four: 0 to 11 are the pictures, 12 and 13 hold the
      // last one, and 14 leaves the tile bare. The 19 keeps the sum from going negative, as the
      // last tile still has 19 - 4 - 12 = 3.
      const int picture = (19 - column - 2 * row + title.titletim) % 60 / 4;
      if (picture < 14) gcopy(screen, intro_picture(std::min(picture, kLastPicture)));
    }
  }
  constexpr Pixel kVeil[] = {0xFAFFFFFF, 0xEAFFFFFF, 0xE0FFFFFF, 0xDFFFFFFF, 0xDDFFFFFF};
  // Stopping at 21 keeps the index within the five veils, since 21 / 5 is 4.
  title.titleanis = std::min(title.titleanis + 1, 21);
  boxf(screen, kVeil[title.titleanis / 5], 0, 0, yoko, tate);
}

void start_game(Game& game) {
  play(game, se_po);
  // Without saveflg this is the first start, which leads through the opening movie; setting the
  // flag sends later ones straight to the menu.
  if (game.s.saveflg) {
    trans_whole_screen(game, phase_menu_init);
  } else {
    game.s.saveflg = true;
    game.scene.moviephase = moviephase_arasuji;
    trans_whole_screen(game, phase_movie_init);
  }
  game.panel.shuflg = true;
  game.panel.shux = shumax;
}

void wait_for_start(Game& game) {
  Title& title = game.title;
  draw_wallpaper(game.screen, title);
  draw_centrepiece(game.screen, 1);
  draw(game.screen, kLogo, 0, kLogoRest);
  if (title.titletim % 30 < 20) print(game.screen, u"たっぷしてはじまる", 106, 360, kBoxedText);
  if (title.titletim > 65535) title.titletim = 0;
  if (!game.transition.transflg) voltyou(game, 72, 416);
  if (airbutton(game, kStart) && !game.transition.transflg) start_game(game);
  if (airbutton(game, kRestartCorner)) game.phase = phase_title_init;
}

}  // namespace

void rewind_title(Game& game) {
  stop_music(game);
  // This also restores the picture number and the logo's height and speed, which begin() leaves
  // alone.
  game.title = {};
}

void run_title(Game& game) {
  Title& title = game.title;
  ++title.titletim;
  // A step that hands over lets the next one run in the same frame.
  if (title.titleflg == kTitleSplash) show_splash(game);
  if (title.titleflg == kTitleIntro) play_intro(game);
  if (title.titleflg == kTitleZoom) spin_emblem_in(game);
  if (title.titleflg == kTitleSettle) settle(game);
  if (title.titleflg == kTitleLogo) drop_logo(game);
  if (title.titleflg != kTitleIdle && airbutton(game, kWholeScreen)) {
    begin(title, title.titleflg == kTitleSplash ? kTitleIntro : kTitleIdle);
  }
  if (title.titleflg == kTitleIdle) wait_for_start(game);
}

}  // namespace vostrel
