// The prologue's first half: a UFO steals the carrots, and the rabbit fetches a bow from the shed.

#include <array>

#include "battle/rabbit.h"
#include "battle/spawn.h"
#include "core/draw.h"
#include "core/sound.h"
#include "core/transition.h"
#include "scenes/caption.h"
#include "scenes/pictures.h"
#include "scenes/prologue.h"

namespace vostrel {
namespace {

constexpr Cell kOnceUponATime{buf_movie, 0, 240, 240, 32};
constexpr Cell kFarm{buf_haikei, 640, 432, 320, 240};
constexpr Cell kFarmSky{buf_haikei, 0, 80, 320, 160};
constexpr Cell kCarrot{buf_ninjin, 288, 192, chip, chip};
constexpr Cell kTractorBeam{buf_ninjin, 416, 288, chip, 32};  // its pictures run downward
constexpr Cell kYard{buf_boxf, 640, 0, 320, 48};
constexpr Cell kShedWalls{buf_movie, 96, 656, 96, 64};
constexpr Cell kShedDoor{buf_movie, 192, 656, 48, 48};

constexpr Cell kWorking{buf_rabbit, 288, 144, chip, chip};
constexpr Cell kStartled{buf_rabbit, 432, 144, chip, chip};
constexpr Cell kStamping{buf_rabbit, 48, 96, chip, chip};
constexpr Cell kRunning{buf_rabbit, 0, 192, chip, chip};
constexpr Cell kKicking{buf_rabbit, 288, 96, chip, chip};
constexpr Cell kBowHeldHigh{buf_rabbit, 192, 192, chip, chip};
constexpr Cell kSlungBow{buf_rabbit, 64, 656, chip, chip};

constexpr std::array<TextView, 5> kTheftLines{
    u"あるところに、ごさくといううさぎがいた。",
    u"しゅみは、にんじん。しごとも、にんじん。",
    u"あすは、まちにまったしゅうかくのひ。",
    u"きょう、しゅうかくされた。",
    u"しらないUFOに。",
};
constexpr TextView kRunLine = u"ごさくは、なやへはしった。";
constexpr TextView kRummageLine = u"たしか、このへんに...";
constexpr TextView kFoundLine = u"あった。じいちゃんのゆみだ。";

// Pictures 1 to 7 run over the theft in its ticks 594 to 600, and 7 to 13 over the shed in its
// ticks 0 to 6, so the wipe carries on across the change of section.
void draw_wipe(Screen& screen, int picture) {
  draw_turned(screen, kWipe.frame(picture), 160, 216, 0, 10, 7.5);
}

// The theft. `movx` is the UFO's left edge.

void lift_carrots(Game& game) {
  const Scene& scene = game.scene;
  const int time = scene.movtim - 350;
  const double part = time / 100.0;
  for (int carrot = 0; carrot < ninjinkazu; ++carrot) {
    // These are centres: 72 and 303 are the corner (48, 279) used by draw_carrot_row, moved by 24
    // each way. The carrots therefore do not jump when the lift replaces the row at tick 350.
    const double bed = 72 + chip * carrot;
    draw_turned(game.screen, kCarrot, bed + (scene.movx + hchip - bed) * part,
                303 + (168 - 303) * part, 0.1 * time);
  }
  if (scene.movtim % 15 == 0) play(game, se_nyu);
}

Cell farmer_picture(const Scene& scene) {
  if (scene.movtim < 320) return kWorking.frame(looped(scene, 0.2, 3));
  if (scene.movtim < 475) return kStartled;
  return kStamping.frame(looped(scene, 0.4, 5));
}

void play_farmer(Game& game) {
  const int time = game.scene.movtim;
  draw(game.screen, farmer_picture(game.scene), 12, 269);
  if (time == 320) {
    play(game, se_missle);
    callefe(game, kind_hit, 48, 276);
  }
  // Five stamping pictures at 0.4 a tick take 12.5 ticks, so the sound comes about once a round.
  if (time >= 475 && time % 12 == 0) play(game, se_basi);
}

void fly_thief(Game& game) {
  Scene& scene = game.scene;
  if (scene.movtim == 250) scene.movx = yoko;
  if (scene.movtim <= 250) return;
  // The UFO covers 2 pixels a tick in ticks 251 to 329, 158 in all, then stays in place through
  // tick 460. lift_carrots steers for movx, so it has to be still while the carrots rise in ticks
  // 350 to 449.
  if (scene.movtim < 330 || scene.movtim > 460) scene.movx -= 2;
  const double bob = 2 * sin(0.5 * scene.movtim);
  draw(game.screen, kUfo.frame(looped(scene, 0.4, 4)), scene.movx, 144 + bob, -1);
  if (during(scene, 351, 474)) {
    draw(game.screen, kTractorBeam.at(0, looped(scene, 0.5, 3)), scene.movx, 192 + bob);
  }
}

// The shed. `movx` is the rabbit's left edge. Until it leaps out, `movxx` is how far the door has
// slid and `movyy` its speed; from then on they are the rabbit's velocity, and `movy` its height.

enum ShedStep { kRun, kKick, kRummage, kLeapOut };

// Leaves movtim running, unlike its namesake in the war. play_shed takes tick 0 as the entry and
// lays the wipe over ticks 0 to 6, so a reset here would put the rabbit back at the right edge and
// repeat the wipe.
void begin_step(Scene& scene, ShedStep step) {
  scene.movcnt = step;
  scene.movani = scene.movanis = scene.moveta = 0;
}

void draw_shed(Screen& screen, double door_x) {
  draw(screen, kShedWalls, 48, 253);
  draw(screen, kShedDoor, door_x, 260);
}

void slide_door(Game& game) {
  Scene& scene = game.scene;
  // Once the kick has set the speed to -17, the door moves 17, then 5.6, then 1.9 pixels and so
  // on, about 25.4 in all. It settles near 104 - 25.4 = 78.6, which is why leap_out can draw it at
  // 79.
  scene.movxx += scene.movyy;
  scene.movyy *= 0.33;
  draw_shed(game.screen, 104 + scene.movxx);
}

void run_to_shed(Game& game) {
  Scene& scene = game.scene;
  slide_door(game);
  scene.movx -= 3;
  draw(game.screen, kRunning.frame(looped(scene, 0.5, 4)), scene.movx, 269, -1);
  manmes(game, kRunLine);
  if (scene.movx < 72) begin_step(scene, kKick);
}

void kick_door(Game& game) {
  Scene& scene = game.scene;
  slide_door(game);
  draw(game.screen, kKicking.frame(scene.movani), scene.movx, 269);
  if (!tick(scene.movanis, 4)) return;
  // The last picture is held for four counts, during which the door goes on sliding.
  if (scene.movani == 3) {
    if (++scene.moveta > 3) begin_step(scene, kRummage);
  } else if (++scene.movani == 2) {
    play(game, se_gasyan);
    scene.movyy = -17;
  }
}

void draw_rattling(Game& game, const Cell& cell, double x, double y) {
  const int dx = rnd(game, 3) - 1;
  const int dy = rnd(game, 3) - 1;
  draw_turned(game.screen, cell, x + dx, y + dy, -0.1 + 0.01 * rnd(game, 20));
}

void tumble_about(Game& game) {
  Scene& scene = game.scene;
  // One round takes 15 ticks: a new angle, kept in movr until the next round, and three sounds.
  const int beat = scene.movtim % 15;
  if (beat == 0) {
    scene.movr = 0.01 * rnd(game, 628);
    play(game, se_kemuri);
  }
  if (beat == 7) play(game, se_tekihassya2);
  if (beat == 12) play(game, se_gatyakon);
  const int x = 112 + rnd(game, 8) - 4;
  const int y = 284 + rnd(game, 8) - 4;
  draw_turned(game.screen, kRunning.frame(looped(scene, 0.25, 4)), x, y, scene.movr, -1);
}

void raise_dust(Game& game) {
  const int x = 48 + rnd(game, 96);
  const int y = 316 - rnd(game, 4);
  const double angle = -3.14 + 0.01 * rnd(game, 314);
  callefe(game, kind_kemuri, x, y, 0, angle, rnd(game, 5));
}

void rummage(Game& game) {
  Scene& scene = game.scene;
  // The drawing order puts the rabbit in front of the walls and behind the door. Both shed
  // pictures are given by their centres here: the walls' corner (48, 253) plus half of 96 by 64 is
  // (96, 285).
  draw_rattling(game, kShedWalls, 96, 285);
  tumble_about(game);
  draw_rattling(game, kShedDoor, 128 + scene.movxx, 284);
  raise_dust(game);
  manmes(game, kRummageLine);
  if (++scene.moveta <= 120) return;
  play(game, se_hyun);
  // From here on movxx and movyy are the rabbit's speed, so the door's offset is gone and leap_out
  // needs a fixed place for it. Starting 16 pixels up at speed -8, the rabbit rises to 52 and
  // lands on the 19th tick.
  begin_step(scene, kLeapOut);
  scene.movx = 104;
  scene.movy = -16;
  scene.movxx = 3;
  scene.movyy = -8;
}

void march_off(Game& game) {
  Scene& scene = game.scene;
  const int stride = looped(scene, 0.5, 10);
  scene.movx += 2;
  draw(game.screen, kWalking.frame(stride), scene.movx, 270);
  // The face and the bow follow the walking picture through jfacey, read at 0 to 9.
  draw(game.screen, kResoluteFace, scene.movx, 270 + jfacey[stride]);
  draw(game.screen, kSlungBow, scene.movx + 4, 280 + jfacey[stride]);
}

void leap_out(Game& game) {
  Scene& scene = game.scene;
  draw_shed(game.screen, 79);
  scene.movx += scene.movxx;
  scene.movy += scene.movyy;
  scene.movyy += 1;
  // On the ground the pull of the fall is undone every tick, the slide loses a fifth of its speed
  // and moveta counts. After 30 such ticks with the bow held high, the rabbit marches off.
  if (scene.movy >= -1) {
    scene.movy = scene.movyy = 0;
    scene.movxx *= 0.8;
    ++scene.moveta;
  }
  if (scene.moveta <= 30) {
    draw(game.screen, kBowHeldHigh, scene.movx, 270 + scene.movy);
  } else {
    march_off(game);
  }
  manmes(game, kFoundLine);
  if (scene.movx > yoko) begin_section(scene, kWar);
}

}  // namespace

void narrate(Game& game, std::span<const TextView> lines, int from) {
  const int time = game.scene.movtim - from;
  if (time % 100 > 10 && time / 100 < static_cast<int>(lines.size())) {
    manmes(game, lines[time / 100]);
  }
}

void draw_farm(Screen& screen, double pan) {
  draw(screen, kFarm, 0, movoffy + pan);
  draw(screen, kFarmSky, 0, movoffy + pan);
}

void draw_carrot_row(Screen& screen, double pan) {
  for (int carrot = 0; carrot < ninjinkazu; ++carrot) {
    draw(screen, kCarrot.with_height(28), 48 + chip * carrot, 279 + pan);
  }
}

void show_title_plate(Game& game) {
  const int time = game.scene.movtim;
  if (time == 0) stop_music(game);
  if (time == 30) play(game, se_basi);
  if (time >= 30) draw(game.screen, kOnceUponATime, 40, 200);
  if (time > 120) begin_section(game.scene, kTheft);
}

void play_theft(Game& game) {
  Scene& scene = game.scene;
  if (scene.movtim == 0) start_music(game, bgm_sinmiri);
  draw_farm(game.screen);
  if (scene.movtim < 350) draw_carrot_row(game.screen);
  if (during(scene, 350, 449)) lift_carrots(game);
  play_farmer(game);
  narrate(game, kTheftLines);
  fly_thief(game);
  if (during(scene, 594, 600)) draw_wipe(game.screen, scene.movtim - 593);
  if (scene.movtim > 600) begin_section(scene, kShed);
}

void play_shed(Game& game) {
  Scene& scene = game.scene;
  // Taken before the step runs: leap_out may start the war and set movtim to 0, which would make
  // the wipe test below pass again.
  const int time = scene.movtim;
  if (time == 0) scene.movx = yoko;
  draw_farm(game.screen);
  draw(game.screen, kYard, 0, 268);
  // A step that ends has already drawn this tick, so the one after it starts on the following
  // tick.
  switch (static_cast<ShedStep>(scene.movcnt)) {
    case kRun: run_to_shed(game); break;
    case kKick: kick_door(game); break;
    case kRummage: rummage(game); break;
    case kLeapOut: leap_out(game); break;
  }
  if (time <= 6) draw_wipe(game.screen, time + 7);
}

}  // namespace vostrel
