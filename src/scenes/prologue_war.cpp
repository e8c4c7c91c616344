// The prologue's second half: the rabbit fights back, and the space king blows up the earth.

#include <array>

#include "battle/projectiles.h"
#include "battle/spawn.h"
#include "core/draw.h"
#include "core/sound.h"
#include "scenes/caption.h"
#include "scenes/ellipse.h"
#include "scenes/pictures.h"
#include "scenes/prologue.h"

namespace vostrel {
namespace {

constexpr int kFullPan = 288;  // from the farm up to the stars

constexpr Cell kOldBow{buf_yumi, 0, 0, chip, chip};
constexpr Cell kLookingUp{buf_rabbit, 240, 0, chip, chip};
constexpr Cell kShip{buf_movie, 640, 0, 256, 176};
constexpr Cell kKing{buf_movie, 352, 576, 64, 96};
constexpr Cell kButton{buf_movie, 384, 672, 32, 32};
constexpr Cell kGlove{buf_movie, 352, 672, 32, 32};
constexpr Cell kCannon{buf_movie, 896, 0, 64, 80};
constexpr Cell kBeam{buf_movie, 896, 80, 64, 80};
constexpr Cell kEarth{buf_movie, 640, 176, 128, 128};
constexpr Cell kOneThingAndAnother{buf_movie, 432, 624, 160, 32};
constexpr Cell kBrawl{buf_movie, 784, 272, 32, 16};

constexpr std::array<TextView, 3> kFightLines{
    u"ごさくは、ゆみでUFOにたちむかった。",
    u"わりと、おちた。",
    u"そんなひが、なんにちかつづいた。",
};
constexpr std::array<TextView, 2> kSpaceLines{
    u"そのようすを、はるかうちゅうから",
    u"じっとみているものがいた。",
};
constexpr std::array<TextView, 9> kKingLines{
    u"ぎんがでいちばんえらい、そのなも",
    u"うちゅうおう。",
    u"おうは、にんじんをまっていた。",
    u"まえかけをして、ずっとまっていた。",
    u"だが、てしたはだれももってかえらない。",
    u"さいしょの4ほんは、つまみぐいされた。",
    u"おうは、れいせいにかんがえた。",
    u"そうだ、ちきゅうをばくはしよう。",
    u"ぽちっ。",
};
constexpr TextView kEarthGoneLine = u"ちきゅうはなくなったが、いろいろあって";
constexpr std::array<TextView, 3> kMoonLines{
    u"ごさくは、ぶじだった。",
    u"たたかいのぶたいは、つきへうつり",
    u"それはもう、はげしくつづいた。",
};

// kSetUp has to be 0, the movcnt that begin_section leaves, so that the war starts by taking
// position.
enum WarStep { kSetUp, kFight, kIntoSpace, kSpaceKing, kEndOfTheEarth };

// Each step gets its own clock, from which narrate and the cues count. movx and movy are kept, and
// the pan into space relies on them as take_position left them.
void begin_step(Scene& scene, WarStep step) {
  scene.movcnt = step;
  scene.movtim = scene.moveta = 0;
}

// `movy` is how far the view has panned up.
void draw_farm_and_sky(Game& game) {
  const double pan = game.scene.movy;
  draw_farm(game.screen, pan);
  draw_carrot_row(game.screen, pan);
  // The strip is as tall as the full pan, so its lower edge meets the farm's upper edge at every
  // value of movy.
  draw(game.screen, kStars.with_height(kFullPan), 0, movoffy - kFullPan + pan);
}

// The fight. `movani` is the bow's picture, and `moveta` how far the current UFO has flown.

constexpr int kBowLoosed = 3;
constexpr int kBowAtRest = 6;
// Entry 0 only fills the place, as movani runs from 1 to 6 and back to 1.
constexpr std::array kBowHolds{0, 0, 20, 0, 0, 0, 30};  // by picture

void take_position(Scene& scene) {
  begin_step(scene, kFight);
  scene.movx = 48;
  scene.movy = 0;
  scene.movani = 1;
  scene.movanis = -20;
}

// The arrow in flight glances off, and the one before it is cleared away.
void down_ufo(Game& game) {
  // The next UFO comes in from the right edge, since it is drawn at yoko - moveta.
  game.scene.moveta = 0;
  for (Actor& arrow : game.tama) {
    if (arrow.t_kind != kind_ya) continue;
    if (is_spent(arrow)) {
      tamacleaner(arrow);
    } else {
      spend(arrow);
      arrow.t_xx *= -(0.4 + 0.01 * rnd(game, 20));
    }
  }
  const int xx = 3 + rnd(game, 5);
  const int yy = -3 - rnd(game, 5);
  callbody(game, kUfo, 220, 156, xx, yy, -1);
  callefe(game, kind_hit, 220, 156);
}

void work_bow(Game& game) {
  Scene& scene = game.scene;
  if (tick(scene.movanis, kBowHolds[scene.movani])) scene.movani = scene.movani % kBowAtRest + 1;
  draw(game.screen, kWalking, scene.movx, 270);
  draw(game.screen, kResoluteFace, scene.movx, 270);
  draw_turned(game.screen, kOldBow.frame(scene.movani), 76, 300, -1);
  // An arrow leaves on each tick that picture 3 shows, so a longer hold for it would send more of
  // them. The hit below also tests the count, and so comes once within the long hold of picture 6.
  if (scene.movani == kBowLoosed) calltama(game, kind_ya, 84, 292, 0, -1, 20, 10);
  if (scene.movani == kBowAtRest && scene.movanis == 10) down_ufo(game);
}

void fight(Game& game) {
  Scene& scene = game.scene;
  draw_farm_and_sky(game);
  if (scene.movtim < 280) {
    scene.moveta += 2;
    draw(game.screen, kUfo.frame(looped(scene, 0.4, 4)), yoko - scene.moveta, 132, -1);
  }
  work_bow(game);
  narrate(game, kFightLines);
  if (scene.movtim <= 310) return;
  // Arrows still in flight would otherwise carry on into the next step.
  for (Actor& arrow : game.tama) {
    if (arrow.t_kind == kind_ya) tamacleaner(arrow);
  }
  begin_step(scene, kIntoSpace);
}

void pan_into_space(Game& game) {
  Scene& scene = game.scene;
  draw_farm_and_sky(game);
  draw(game.screen, kLookingUp, scene.movx, 270 + scene.movy);
  draw_scaled(game.screen, kShip, 160, scene.movy - 68, 1);
  narrate(game, kSpaceLines);
  // At 2 pixels a tick the pan of 288 is done by tick 144, and the view rests there until the step
  // ends at tick 211.
  if (scene.movy < kFullPan) scene.movy += 2;
  if (scene.movtim > 210) begin_step(scene, kSpaceKing);
}

// The space king looms up, trembles with rage and shrinks to his true size.
void play_king(Game& game) {
  Scene& scene = game.scene;
  const int time = scene.movtim;
  if (time == 100) play(game, se_bo);
  if (time <= 100) return;
  // Half a sine wave eases the scale from 0 at tick 100 through 0.5 at tick 125 to 1 at tick 150.
  // The picture is drawn at twice this value, so shrinking to 0.5 after tick 500 brings it to its
  // own size.
  if (time <= 150) scene.king_scale = 0.5 + 0.5 * sin(-1.57 + 3.14 / 50 * (time - 100));
  const int tremble = during(scene, 401, 849) ? time % 2 : 0;
  draw_scaled(game.screen, kKing, 160 + tremble, 216, 2 * scene.king_scale);
  if (time > 500 && scene.king_scale > 0.5) scene.king_scale -= 0.05;
}

void play_button(Game& game) {
  const int time = game.scene.movtim;
  // The button rises half a pixel a tick to 286.5 at tick 599, so the fixed 286 from tick 600
  // follows without a jump. The glove drops 8 pixels at tick 850, during the last of the king's
  // lines and just as the trembling stops.
  if (during(game.scene, 501, 599)) draw(game.screen, kButton, 144, 336 - 0.5 * (time - 500));
  if (time < 600) return;
  if (time == 850) play(game, se_basi);
  draw(game.screen, kButton, 144, 286);
  draw(game.screen, kGlove, 144, time < 850 ? 258 : 266);
}

void meet_space_king(Game& game) {
  draw(game.screen, kKingsHall, 0, movoffy);
  play_king(game);
  play_button(game);
  narrate(game, kKingLines);
  if (game.scene.movtim > 910) begin_step(game.scene, kEndOfTheEarth);
}

// The end of the earth.

double recoil(int time) { return 3 * sin(1.5 * time); }

void blink(Screen& screen) { boxf(screen, 0x33FFFFFF, 0, movoffy, yoko, movoffy + 240); }

void draw_beam(Screen& screen, int time, double y, double stretch) {
  draw_turned(screen, kBeam, 160, y + recoil(time), 0, 1.5 + 0.5 * sin(2 * time),
              stretch + 0.1 * cos(3 * time));
}

void lower_cannon(Game& game, int time) {
  if (time == 0) play(game, se_kaminari);
  if (time == 50) play(game, se_basi);
  // The descent is at 284 on tick 49 and stops at 286 on tick 50, together with the sound. The
  // ship is drawn last, so the cannon emerges from behind it.
  if (time < 50) {
    draw_scaled(game.screen, kCannon, 160 + time % 2, 186 + 2 * time, 1);
  } else {
    draw_scaled(game.screen, kCannon, 160, 286, 1);
  }
  draw_scaled(game.screen, kShip, 160, 176, 1);
}

void fire_cannon(Game& game, int time) {
  if (time > 100 && time % 5 == 0) play(game, se_kaminariotosi);
  draw_scaled(game.screen, kCannon, 160 + time % 2, 266 + recoil(time), 1);
  draw_beam(game.screen, time, 336, 1);
  draw_scaled(game.screen, kShip, 160, 156 + recoil(time), 1);
  if (time % 3 == 0) blink(game.screen);
}

void bombard_earth(Game& game, int time) {
  if (time % 4 == 0) play(game, se_bo);
  // Drawn before the earth, which therefore covers the middle of the beam.
  draw_beam(game.screen, time, 156, 2);
  const double across = 1 + 0.1 * rnd(game, 3);
  const double down = 1 + 0.1 * rnd(game, 3);
  draw_turned(game.screen, kEarth, 160 + time % 2, 216, 0, across, down);
  const int x = 112 + rnd(game, 96);
  const int y = 168 + rnd(game, 96);
  const double angle = 0.01 * rnd(game, 628);
  callefe(game, kind_baku, x, y, 0, angle, 6 + rnd(game, 6));
  if (time % 3 == 0) blink(game.screen);
}

// A round ring of explosions, and a flat one.
void burst_earth(Game& game) {
  play(game, se_kaminariotosi);
  blink(game.screen);
  // The 32 angles go once round the circle. At each, one blast starts 8 pixels from the centre
  // with a speed of 12 to 15 in turn, and a second takes its angle and speed from along_ellipse
  // for the flat ring.
  for (int n = 0; n < 32; ++n) {
    const double a = 6.28 / 32 * n;
    const double x = 160 + 8 * cos(a);
    const double y = 216 + 8 * sin(a);
    callefe(game, kind_baku, x, y, -(n % 4), a, 12 + n % 4);
    const Throw flat = along_ellipse(a, 32, 6);
    callefe(game, kind_baku, x, y, 0, flat.angle, flat.speed);
  }
}

void narrow_beam(Screen& screen, int time) {
  // Must not be called at tick 350, where the width would be divided by zero. The width falls from
  // 1.5 at tick 351 to 1.5 / 19, about 0.08, at tick 369, while the length factor grows from 4.1
  // to 5.9.
  const int since = time - 350;
  draw_turned(screen, kBeam, 160, 216 + recoil(time), 0, 1.5 / since, 4 + 0.1 * since);
}

void pass_over_details(Game& game, int time) {
  if (time == 410) play(game, se_basi);
  draw_scaled(game.screen, kOneThingAndAnother, 160, 216, 1);
  manmes(game, kEarthGoneLine);
}

void brawl_on_moon(Game& game, int time) {
  if (time == 610) play(game, se_basi);
  draw_scaled(game.screen, kMoon, 160, 216, 1);
  draw_scaled(game.screen, kBrawl.frame(time / 16 % 2), 160, 176, 1);
}

void end_the_earth(Game& game) {
  Scene& scene = game.scene;
  // The cues below leave pauses in which just the stars and any running effects remain, as in
  // ticks 370 to 409. The moon lines count from tick 500, so the first appears at 511, ahead of
  // the moon at 601.
  const int time = scene.movtim;
  draw(game.screen, kStars, 0, movoffy);
  if (time < 100) lower_cannon(game, time);
  if (during(scene, 100, 199)) fire_cannon(game, time);
  if (during(scene, 200, 249)) draw_scaled(game.screen, kEarth, 160, 216, 1);
  if (during(scene, 250, 349)) bombard_earth(game, time);
  if (time == 350) burst_earth(game);
  if (during(scene, 351, 369)) narrow_beam(game.screen, time);
  if (during(scene, 410, 499)) pass_over_details(game, time);
  narrate(game, kMoonLines, 500);
  if (during(scene, 601, 799)) brawl_on_moon(game, time);
  if (time >= 800) begin_section(scene, kNewWorldPages);
}

}  // namespace

// The tests follow the order of the steps, so one that ends hands over within the tick.
// end_the_earth has to stay last: it leaves movcnt at 0, which a later test for kSetUp would take
// as the start of another war.
void play_war(Game& game) {
  Scene& scene = game.scene;
  if (scene.movcnt == kSetUp) take_position(scene);
  if (scene.movcnt == kFight) fight(game);
  if (scene.movcnt == kIntoSpace) pan_into_space(game);
  if (scene.movcnt == kSpaceKing) meet_space_king(game);
  if (scene.movcnt == kEndOfTheEarth) end_the_earth(game);
}

}  // namespace vostrel
