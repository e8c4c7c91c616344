/*
 * Runs one frame: input first, then the screen that belongs to the current phase, then enemies,
 * projectiles and effects, and last the banners, transition and dialog. The phase is the shared
 * switch. An init phase calls its enter function, which prepares the state and moves on to the
 * running phase, so the new screen can appear in the same frame. The flag conthideflg decides
 * whether the play screen runs at all.
 */
#include "loop/gameloop.h"

#include "battle/effects.h"
#include "battle/projectiles.h"
#include "battle/rabbit.h"
#include "battle/spawn.h"
#include "core/bows.h"
#include "core/input.h"
#include "core/text.h"
#include "core/transition.h"
#include "dungeon/dungeon.h"
#include "enemies/enemies.h"
#include "loop/battle_driver.h"
#include "loop/bow_pad.h"
#include "loop/control_panel.h"
#include "loop/home.h"
#include "loop/quit.h"
#include "loop/stage_map.h"
#include "loop/status.h"
#include "loop/title.h"
#include "scenes/player.h"

namespace vostrel {
namespace {

// The pad is released before the buttons are read, because read_move_buttons ignores new presses
// while ct_pad is set. The pad gets its chance to take hold after them.
void read_controls(Game& game) {
  read_pointer(game);
  if (game.pointer.click) callefe(game, kind_clickhamon, game.pointer.mousex, game.pointer.mousey);
  release_bow_pad(game);
  read_move_buttons(game);
  grab_bow_pad(game);
}

// The home field or a battle, with the controls below and the status display above.
void run_play_screen(Game& game) {
  run_control_panel(game);
  // These are separate tests, not a chain: enter_home sets phase_menu, so run_home follows at
  // once.
  if (game.phase == phase_menu_init) enter_home(game);
  if (game.phase == phase_menu) run_home(game);
  // The phase can change to this inside run_home; the rest of the play screen is then skipped, and
  // gameloop stops too.
  if (game.phase == phase_shokika) return;
  if (game.phase == phase_battle_init) enter_battle(game);
  if (game.phase == phase_battle) run_battle(game);
  if (game.phase == phase_menu || game.phase == phase_battle) jikidisp(game);
  if (game.phase == phase_battle) draw_aim_line(game);
  if (!game.stahideflg) run_status_display(game);
  if (game.map.stageselectflg == kMapOpen) run_stage_map(game);
  if (game.phase == phase_menu) {
    run_stage_card(game);
    read_debug_code(game);
  }
}

// Passes to a screen that has the whole display to itself.
void leave_play_screen(Game& game, Phase phase) {
  game.phase = phase;
  game.stahideflg = true;
  game.conthideflg = true;
}

void enter_title(Game& game) {
  rewind_title(game);
  leave_play_screen(game, phase_title);
}

// Leftover projectiles and effects are cleared because gameloop goes on running both lists during
// a scene. The rewind comes before the phase change, as moviedisp runs later in this same frame.
void enter_scene(Game& game) {
  for (Actor& projectile : game.tama) tamacleaner(projectile);
  for (Actor& effect : game.efe) efecleaner(effect);
  game.rabbit.jya = full_quiver(game.s);
  game.rabbit.jhp = game.s.jhpmax;
  game.rabbit.joroflg = true;
  game.home.jihany = 0;
  game.home.jihantim = 0;
  game.panel.shuflg = true;
  rewind_scene(game);
  leave_play_screen(game, phase_movie);
}

void enter_dungeon(Game& game) {
  game.dungeon.dungephase = dungephase_reset;
  leave_play_screen(game, phase_dungeon);
}

}  // namespace

void gameloop(Game& game) {
  if (game.sound.stcount > 0) --game.sound.stcount;
  read_controls(game);
  if (game.phase == phase_shokika) {
    run_erased_screen(game);
    return;
  }

  if (game.phase == phase_title_init) enter_title(game);
  if (game.phase == phase_title) run_title(game);
  // This must come before the next test. enter_home clears the flag as well, but it is called from
  // inside run_play_screen, so after a title or scene it would not be reached.
  if (game.phase == phase_menu_init) game.conthideflg = false;
  if (!game.conthideflg) run_play_screen(game);
  if (game.phase == phase_shokika) return;  // the record was erased just now
  if (game.phase == phase_movie_init) enter_scene(game);
  if (game.phase == phase_movie) moviedisp(game);
  if (game.phase == phase_dungeon_init) enter_dungeon(game);
  if (game.phase == phase_dungeon) dungeonFunc(game);

  // These run in each phase that gets this far, not just in battle, so effects also lie over the
  // title and the home field.
  tekidisp(game);
  tamadisp(game);
  efedisp(game);

  if (game.phase == phase_battle) draw_battle_banners(game);
  if (game.transition.transflg) transanime(game);
  run_quit_dialog(game);
  if (game.debugmode) print(game.screen, u"DEBUG MODE", 0, 468, kBoxedText);
}

}  // namespace vostrel
