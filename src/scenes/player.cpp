/*
 * Hands each frame to the scene that moviephase selects, and restarts a scene by putting its state
 * back to the defaults, all but the phase and the caption.
 */
#include "scenes/player.h"

#include "scenes/scenes.h"

namespace vostrel {

void rewind_scene(Game& game) {
  // A field added to Scene is reset here too unless it is listed.
  game.scene = {.moviephase = game.scene.moviephase, .caption = game.scene.caption};
}

void moviedisp(Game& game) {
  game.stahideflg = true;
  switch (game.scene.moviephase) {
    case moviephase_arasuji: play_opening(game); break;
    case moviephase_chukan: play_mid_story(game); break;
    case moviephase_ending: play_ending(game); break;
    case moviephase_denju: play_shrine(game); break;
    case moviephase_cattle: play_abduction(game); break;
    case moviephase_none: break;
  }
}

}  // namespace vostrel
