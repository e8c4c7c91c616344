/*
 * Passes a host's calls on to the game. Presses and keys are dropped until start-up is over, while
 * a release is taken at any time, so that no press stays held.
 */
#include "loop/application.h"

#include "core/sound.h"
#include "loop/gameloop.h"
#include "loop/startup.h"

namespace vostrel {

void run_frame(Game& game) {
  if (has_started(game)) {
    gameloop(game);
  } else {
    run_startup_step(game);
  }
}

void mousedownHandler(Game& game) {
  if (has_started(game)) game.pointer.leftclick = true;
}

void mouseupHandler(Game& game) { game.pointer.leftclick = false; }

void KeyDown(Game& game, Key key) {
  if (has_started(game) && key == Key::kBack) ++game.quit.owaruka;
}

void onDeactivate(Game& game) { game.platform.audio.set_music_volume(0); }

void onActivate(Game& game) { tra(game); }

}  // namespace vostrel
