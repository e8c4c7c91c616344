/*
 * Runs a stage as a script against a clock of frames. Each frame run_battle plays the rows whose
 * time equals stagetim, which call enemies or carry out commands, and then steps the clock. A
 * command that waits takes that step back beforehand, so its row comes round again. The win comes
 * from the script and the defeat from the rabbit's health, and the banners read the flags of both.
 * enter_battle must come first, with genstage already set.
 */
#include "loop/battle_driver.h"

#include <algorithm>

#include "battle/background.h"
#include "battle/garden.h"
#include "battle/spawn.h"
#include "battle/stage_scripts.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/sound.h"
#include "core/stage_graph.h"
#include "core/text.h"
#include "core/transition.h"

namespace vostrel {
namespace {

constexpr Cell kHintBegin{buf_gamen, 832, 224, 64, 32};
constexpr Cell kHintPull{buf_gamen, 896, 224, 64, 32};
constexpr Cell kHintShoot{buf_gamen, 832, 256, 64, 32};
constexpr Cell kHintDodge{buf_gamen, 896, 256, 80, 32};
constexpr Cell kHintPointer{buf_gamen, 928, 288, 32, 32};
constexpr Cell kHintDone{buf_gamen, 832, 288, 80, 48};
constexpr Cell kHintPickUp{buf_gamen, 832, 336, 64, 32};
constexpr std::array<TextView, 3> goodmoji{u"ぐっどらっく", u"げっとれでぃ", u"すたんばーい"};

bool no_enemy_left(const Game& game) {
  return std::none_of(game.teki.begin(), game.teki.end(),
                      [](const Actor& a) { return a.in_use(); });
}

bool no_fertiliser_left(const Game& game) {
  return std::none_of(game.tama.begin(), game.tama.end(),
                      [](const Actor& a) { return a.t_kind == kind_hiryo; });
}

void keep_best_time(Game& game) {
  auto& best = game.s.timeattack[game.battle.genstage];
  if (!best || *best > game.battle.bossrushtimer) best = game.battle.bossrushtimer;
}

void win(Game& game) {
  const int stage = game.battle.genstage;
  game.battle.clearflg = true;
  game.s.stageclearflg[stage] = true;
  // Only a first win stores its time here. If 50000 is stored and this run took 45000, draw_times
  // goes on showing 50000 beside the blinking new time until hold_for_home or a timer_timepoint
  // row stores 45000.
  if (!game.s.timeattack[stage]) keep_best_time(game);
  stop_music(game);
  play(game, se_kati);
  for (const int next : iconpos[stage].next) {
    if (next > 0) game.s.stagedispflg[next] = true;
  }
}

// Keeps the clock from moving this frame while there are enemies; true once there are none.
bool hold_for_enemies(Game& game) {
  if (no_enemy_left(game)) return true;
  // The rest of the pass compares with the lowered clock, so rows of this tick listed after the
  // waiting one wait too, while those listed before it play again on each held frame.
  --game.battle.stagetim;
  return false;
}

void hold_for_home(Game& game) {
  // Lowered on every call, even the one that leaves, so the clock does not get past this row.
  --game.battle.stagetim;
  if (!no_enemy_left(game) || !no_fertiliser_left(game) || game.transition.transflg) return;
  keep_best_time(game);
  trans(game, phase_menu_init);
}

void start_scene(Game& game, SceneId scene) {
  game.scene.moviephase = scene;
  if (game.battle.stagetim == 0) {
    game.phase = phase_movie_init;
  } else {
    trans(game, phase_movie_init);
  }
}

void carry_out(Game& game, Command command, int argument) {
  switch (command) {
    case timer_stop: hold_for_home(game); break;
    case timer_zenmetu: hold_for_enemies(game); break;
    case timer_bosszenmetu:
      if (hold_for_enemies(game)) win(game);
      break;
    // play_script still steps the clock after this, so the next frame plays tick 1.
    case timer_reset: game.battle.stagetim = 0; break;
    case timer_bg:
      bgreset(game);
      game.bg = static_cast<Scenery>(argument);
      break;
    case timer_bgm: bgmplay(game, static_cast<Music>(argument)); break;
    case timer_movie: start_scene(game, static_cast<SceneId>(argument)); break;
    case timer_zakoboss: game.battle.zakobossflg = true; break;
    case timer_timepoint: keep_best_time(game); break;
    case timer_dungeon:
      game.phase = phase_dungeon_init;
      game.dungeon.dungemap = argument;
      break;
  }
}

void play_script(Game& game) {
  for (const ScriptRow& row : sheet(game.battle.genstage)) {
    if (row.sh_tim != game.battle.stagetim) continue;
    // Kinds above zero are enemies; zero and below are commands, with their argument in sh_x.
    if (row.sh_kind > 0) {
      callteki(game, static_cast<EnemyKind>(row.sh_kind), row.sh_x, row.sh_y, 0, row.sh_r,
               row.sh_speed);
    } else {
      carry_out(game, static_cast<Command>(row.sh_kind), cut(row.sh_x));
    }
  }
  ++game.battle.stagetim;
}

// The first stage teaches the game. These are timed to the waves of its script.
void draw_hints(Game& game) {
  Screen& screen = game.screen;
  const int clock = game.battle.stagetim;
  // Both ends are left out: between(50, 100) is true from 51 to 99.
  const auto between = [clock](int after, int before) { return after < clock && clock < before; };
  if (between(50, 100)) draw_scaled(screen, kHintBegin, 160, 186, 2);
  if (between(110, 200)) draw(screen, kHintPull, 128, 320);
  if (between(150, 310)) draw(screen, kHintShoot, 128, 80);
  if (between(310, 341)) draw(screen, kHintDodge, 120, 80);
  if (between(310, 341) && clock % 5 < 3) {
    for (const int x : {32, 256}) draw(screen, kHintPointer, x, 352);
  }
  if (clock > 345) draw_scaled(screen, kHintDone, 160, 186, 2);
  if (game.rabbit.jya <= 0) draw(screen, kHintPickUp, 128, 368);
}

void watch_for_defeat(Game& game) {
  Rabbit& rabbit = game.rabbit;
  // A win bars a later defeat and, since the script runs first, one in the same frame too. The
  // script goes on while the rabbit lies, so a win can still follow a defeat, and result_banner
  // has words for that case.
  if (rabbit.jhp <= 0 && rabbit.makeflg == kStanding && !game.battle.clearflg && !game.debugmode) {
    stop_music(game);
    play(game, se_make);
    rabbit.jxmoku = rabbit.jx;
    rabbit.makeflg = kLying;
    rabbit.maketim = rabbit.jani = rabbit.janis = 0;
  }
  // The frame of the fall already counts as 1. The test for equality calls the scene once, at 100,
  // though the count goes on.
  if (rabbit.makeflg != kStanding && ++rabbit.maketim == 100) {
    game.scene.moviephase = moviephase_cattle;
    trans(game, phase_movie_init, 3);
  }
}

void draw_time(Screen& screen, TextView label, std::int64_t ms, double y) {
  pos(screen, 2, y);
  wakumes(screen, Text(label) + byoudedasu(ms));
}

// A time that equals or beats the best one blinks.
void draw_times(Game& game) {
  Battle& battle = game.battle;
  const std::int64_t best = game.s.timeattack[battle.genstage].value_or(0);
  const bool record = battle.clearflg && best >= battle.bossrushtimer;
  // For a record the counter runs from 1 to 13, with the time drawn for 5 frames and hidden for 8.
  // Otherwise the test ends early and the counter rests.
  if (!record || ++battle.bossrushtenmetu < 6)
    draw_time(game.screen, u"じかん ", battle.bossrushtimer, 80);
  if (battle.bossrushtenmetu > 12) battle.bossrushtenmetu = 0;
  if (best != 0) draw_time(game.screen, u"きろく ", best, 90);
}

TextView result_banner(const Game& game) {
  const bool defeated = game.rabbit.makeflg != kStanding;
  if (game.battle.clearflg) return defeated ? u"    \n かち?\n    " : u"    \n かち \n    ";
  return defeated ? u"    \n まけ \n    " : u"";
}

}  // namespace

void enter_battle(Game& game) {
  // Battle fields not named here fall back to their defaults, so a new field starts afresh on each
  // entry unless it is added. The right side is built from the old values before it replaces them.
  game.battle = {.genstage = game.battle.genstage,
                 .maetimer = game.platform.system.milliseconds(),
                 .bossrushtenmetu = game.battle.bossrushtenmetu};
  game.rabbit.jx = game.rabbit.jxmoku = 160;
  game.rabbit.makeflg = kStanding;
  game.rabbit.takaraflg = kNoTreasure;
  game.panel.shuflg = false;
  game.stahideflg = game.conthideflg = false;
  game.phase = phase_battle;
}

void run_battle(Game& game) {
  Battle& battle = game.battle;
  ninjindraw(game);
  play_script(game);
  if (battle.genstage == 1) draw_hints(game);
  watch_for_defeat(game);
  // A win in this frame's script has already set clearflg, so the timer stays at the value that
  // win worked with. After a first win it therefore equals the stored time, and blinks.
  if (!battle.clearflg)
    battle.bossrushtimer = game.platform.system.milliseconds() - battle.maetimer;
  if (game.s.stageclearflg[battle.genstage]) draw_times(game);
}

void draw_battle_banners(Game& game) {
  Battle& battle = game.battle;
  if (battle.goodluck < 45) {
    // Chosen on the first of the 45 frames and kept, or the words could change while they are
    // shown.
    if (battle.goodluck++ == 0) battle.gooddore = rnd(game, goodmoji.size());
    const Text greeting =
        u"すてーじ " + digits(battle.genstage) + u'\n' + Text(goodmoji[battle.gooddore]);
    print(game.screen, greeting, 124, 153, kBoxedText);
  }
  print(game.screen, result_banner(game), 136, 88, kBoxedText);
}

}  // namespace vostrel
