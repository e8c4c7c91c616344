// At the bottom of a dungeon the rabbit bows and dances at a shrine, and lightning teaches it a
// special move. `movx` is the rabbit's left edge.

#include "battle/spawn.h"
#include "core/bows.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/text.h"
#include "core/transition.h"
#include "scenes/buttons.h"
#include "scenes/ellipse.h"
#include "scenes/scenes.h"

namespace vostrel {
namespace {

// Plays the shrine show one tick at a time. `play_shrine` paints the background and then runs the
// section held in `movflg`; a section that is over calls `begin`, which names the next one and
// sets the shared counters back to zero. The sections are tested in the order of this enum, so the
// next one runs within the same tick. `movani` and `movcnt` change their meaning from section to
// section, while `movx`, `movtag` and `movnki` carry over from `arrive` to the end.
enum Section { kArrive, kWalkIn, kCrouch, kDance, kCharge, kReceive };

constexpr Cell kShrine{buf_haikei, 0, 336, 320, 336};
constexpr Cell kWalking{buf_rabbit, 0, 272, chip, chip};
constexpr Cell kCrouching{buf_rabbit, 0, 320, chip, chip};
constexpr Cell kDancing{buf_rabbit, 0, 384, chip, chip};
constexpr Cell kGathering{buf_rabbit, 0, 432, chip, 64};
constexpr Cell kGlowing{buf_rabbit, 144, 496, chip, chip};
constexpr Cell kLight{buf_rabbit, 0, 544, chip, chip};
constexpr Cell kBanner{buf_rabbit, 240, 496, 96, 48};  // its pictures run downward
constexpr Cell kHalo{buf_rabbit, 240, 592, 80, 80};
constexpr Cell kOkButton{buf_gamen, 0, 704, 48, 48};

constexpr int kRabbitTop = jimen - chip;
constexpr int kRevealTime = 30;  // from the thunderbolt to the move's icon

// The cases are the stages whose script is a single dungeon row, so a dungeon that moves to
// another stage needs its case moved here too.
SpecialMove move_taught_by(int stage) {
  switch (stage) {
    case 12: return hissatu_hibasira;
    case 23: return hissatu_mukuri;
    case 33: return hissatu_laser;
    case 40: return hissatu_oikake;
    default: return hissatu_none;
  }
}

// The section runs its tick 0 within this same tick.
void begin(Scene& scene, Section section) {
  scene.movflg = section;
  scene.movtim = scene.movani = scene.movanis = scene.movcnt = 0;
}

// All that the shrine gives, it gives before the show, so that skipping loses nothing.
void arrive(Game& game) {
  Scene& scene = game.scene;
  Save& save = game.s;
  stop_music(game);
  bgmplay(game, bgm_sinmiri);
  const SpecialMove move = move_taught_by(game.battle.genstage);
  scene.movtag = move;
  // Has to be read before the next line marks the move as learnt, or `present_move` would greet a
  // new move as an old one.
  scene.movnki = save.jhissatuoboe[move];
  save.jhissatuoboe[move] = true;
  // A new move is equipped only where none is, so a choice the player has made stays.
  if (!scene.movnki && save.jhissatu == hissatu_none) save.jhissatu = move;
  save.stageclearflg[game.battle.genstage] = true;
  scene.movx = -hchip;
  begin(scene, kWalkIn);
}

void draw_shrine(Game& game) {
  // The tick that starts kReceive is painted while `movflg` still says kCharge, so the shaking
  // covers ticks 1 to 29 of that section.
  const bool shaking = game.scene.movflg == kReceive && game.scene.movtim < kRevealTime;
  const int x = shaking ? rnd(game, 5) - 2 : 0;
  const int y = shaking ? rnd(game, 5) - 2 : 0;
  // A shaken shrine picture can leave an edge of the screen uncovered, and black must lie there
  // instead of the last frame.
  draw(game.screen, kBlackScreen, 0, 0);
  draw(game.screen, kShrine, x, y);
}

void walk_in(Game& game) {
  Scene& scene = game.scene;
  if (scene.movtim > 10) print(game.screen, u"*ひっさつのほこら*", 100, 160, kBoxedText);
  scene.movx += 2;
  if (tick(scene.movanis, 1)) scene.movani = (scene.movani + 1) % 10;
  draw(game.screen, kWalking.frame(scene.movani), scene.movx, kRabbitTop);
  if (scene.movx > 136) begin(scene, kCrouch);
}

// `movcnt` counts the beats spent on its knees.
void crouch(Game& game) {
  Scene& scene = game.scene;
  if (scene.movtim < 30) {
    draw(game.screen, kWalking, scene.movx, kRabbitTop);
    return;
  }
  // The increment goes to whichever variable the condition picks: three advances bring the rabbit
  // down to picture 3, and six more count the beats there, nine in all.
  if (tick(scene.movanis, 2)) ++(scene.movani < 3 ? scene.movani : scene.movcnt);
  // Nothing is drawn in the closing tick, because `dance` draws the rabbit later in that same
  // tick.
  if (scene.movcnt == 6) {
    begin(scene, kDance);
  } else {
    draw(game.screen, kCrouching.frame(scene.movani), scene.movx, kRabbitTop);
  }
}

// `movcnt` counts its sways.
void dance(Game& game) {
  Scene& scene = game.scene;
  if (tick(scene.movanis, 2)) {
    ++scene.movani;
    // Picture 0 is only the way in; after it `movani` runs from 1 to 6 and wraps at 7 before it
    // can be drawn. A sway is counted at 3 and at the wrap, so the seventh comes at the 21st
    // advance.
    if (scene.movani == 3 || scene.movani > 6) ++scene.movcnt;
    if (scene.movani > 6) scene.movani = 1;
  }
  draw(game.screen, kDancing.frame(scene.movani), scene.movx, kRabbitTop);
  if (scene.movcnt == 7) begin(scene, kCharge);
}

// A ring of sparks about the rabbit, and a trail of them up to the sky.
void call_thunder(Game& game) {
  play(game, se_kaminari);
  for (int k = 0; k < 16; ++k) {
    const Throw spark = along_ellipse(6.28 / 16 * k, 16, 8);
    callefe(game, kind_kirari, 162, kRabbitTop, 0, spark.angle, spark.speed);
  }
  for (int k = 2; k < 16; ++k) {
    // The sparks start higher and later with k: the first at once, 2/16 of the way up, the last 39
    // frames later, 15/16 of the way up. That delay makes the trail climb.
    callefe(game, kind_kirari, 162, jimen - jimen / 16.0 * k, -3 * (k - 2), 1.57, 2);
  }
}

void charge(Game& game) {
  Scene& scene = game.scene;
  const int hold = scene.movani < 3 ? 4 : 2;
  // The order of the tests matters: `movani` grows only when the hold is over and stops at 8, the
  // last picture. It passes 3 once in the section, so the thunder sounds once.
  if (tick(scene.movanis, hold) && scene.movani < 8 && ++scene.movani == 3) call_thunder(game);
  draw(game.screen, kGathering.frame(scene.movani), scene.movx, jimen - kGathering.h);
  if (scene.movtim > 90) begin(scene, kReceive);
}

// From here on `movcnt` is the banner's top, and `movani` flickers between 0 and 1.
void strike(Game& game) {
  game.scene.movcnt = -148;
  // Hides all that was drawn earlier in this tick, the charging rabbit included.
  draw(game.screen, kWhiteScreen, 0, 0);
  for (int k = 0; k < 8; ++k) {
    const double angle = 0.01 * rnd(game, 628);
    callefe(game, kind_baku, 160, 294, -2 * k, angle, rnd(game, 30));
  }
  play(game, se_kaminariotosi);
}

void rain_spark(Game& game) {
  const int x = rnd(game, yoko);
  const int y = rnd(game, jimen);
  callefe(game, kind_kirari, x, y, 0, 1.57, 3);
}

void draw_column_of_light(Game& game) {
  const Scene& scene = game.scene;
  // The column slides down a pixel a tick. After `chip` ticks the slide is 0 again and piece k + 1
  // stands where piece k would have come, so no jump shows. Piece 0 then lies wholly above the
  // screen.
  const int slide = scene.movtim % chip;
  for (int k = 0; k < 7; ++k) {
    const int bottom = chip * k + slide;
    const Cell piece =
        kLight.frame(scene.movtim % 4).with_height(bottom > jimen ? chip - slide : chip);
    draw(game.screen, piece, scene.movx + rnd(game, 3) - 1, bottom - chip);
  }
}

void glow(Game& game) {
  Scene& scene = game.scene;
  // `present_move` draws the halo with the same `movani`, so this flip, made before it in the
  // tick, flickers both together.
  scene.movani = 1 - scene.movani;
  const double x = scene.movx + rnd(game, 2);
  const int y = kRabbitTop + rnd(game, 2);
  draw(game.screen, kGlowing.frame(scene.movani), x, y);
}

void drop_banner(Game& game) {
  Scene& scene = game.scene;
  // From -148 the top gains 16 a tick and rests at 108 after 16 ticks, well before kRevealTime.
  if (scene.movcnt < 100) scene.movcnt += 16;
  draw(game.screen, kBanner.at(0, scene.movtim / 4 % 2), 112, scene.movcnt);
}

// Three rings, each later and faster than the one before.
void set_off_fireworks(Game& game) {
  for (int k = 0; k < 16; ++k) {
    const Throw blast = along_ellipse(6.28 / 16 * k + 0.5 * game.scene.movtim, 24, 8);
    const double x = 160 + 12 * cos(blast.angle);
    const double y = 204 + 12 * sin(blast.angle);
    for (int ring = 0; ring < 3; ++ring) {
      // The three rings start 0, 2 and 4 frames late, at 1, 1.5 and 2 times the speed.
      callefe(game, kind_baku, x, y, -2 * ring, blast.angle, (1 + 0.5 * ring) * blast.speed);
    }
  }
}

void present_move(Game& game) {
  const Scene& scene = game.scene;
  if (scene.movtim == kRevealTime) play(game, se_lvup);
  const TextView news =
      scene.movnki ? u"もうおぼえてるやつだ!" : u"あらたなひっさつわざをおぼえた!";
  print_centred(game.screen, news, 160, 90, kBoxedText);
  const int x = 160 + rnd(game, 2);
  const int y = 204 + rnd(game, 2);
  draw_turned(game.screen, kHalo.frame(scene.movani), x, y, 0.5 * scene.movtim);
  draw(game.screen, kMoveIcon.frame(scene.movtag), 136, 180);
  // The first burst falls on the reveal itself, since 30 % 30 is 0; others follow every 30 ticks.
  if (scene.movtim % 30 == 0) set_off_fireworks(game);
  if (scene_button(game, kOkButton, 256, 254)) {
    trans_whole_screen(game, phase_menu_init, kDungeonWipe);
  }
  print(game.screen, u"OK", 268, 272);
}

void receive(Game& game) {
  const int time = game.scene.movtim;
  // Must come before the other drawing, since its white screen would cover the light, the rabbit
  // and the banner.
  if (time == 0) strike(game);
  if (time % 4 == 0) rain_spark(game);
  draw_column_of_light(game);
  glow(game);
  drop_banner(game);
  if (time >= kRevealTime) present_move(game);
}

}  // namespace

void play_shrine(Game& game) {
  Scene& scene = game.scene;
  draw_shrine(game);
  if (scene.movflg == kArrive) arrive(game);
  if (scene.movflg == kWalkIn) walk_in(game);
  if (scene.movflg == kCrouch) crouch(game);
  if (scene.movflg == kDance) dance(game);
  if (scene.movflg == kCharge) charge(game);
  if (scene.movflg == kReceive) receive(game);
  // Counted after the sections, so that each of them sees its tick 0.
  ++scene.movtim;
  if (skip_button(game)) trans_whole_screen(game, phase_menu_init);
}

}  // namespace vostrel
