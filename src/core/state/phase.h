#pragma once

namespace vostrel {

// The screens. Each is entered through its _init value, which sets it up and passes on within the
// same frame.
enum Phase {
  phase_title_init,
  phase_title,
  phase_menu_init,
  phase_menu,  // the home field
  phase_battle_init,
  phase_battle,
  phase_movie_init,
  phase_movie,  // a story scene
  phase_dungeon_init,
  phase_dungeon,
  phase_shokika = 11,  // the record has been erased
};

// The wipe from one screen to the next.
struct Transition {
  bool transflg = false;               // it is running
  bool zengameflg = false;             // it covers the whole screen, not just the play area
  Phase nextphase = phase_title_init;  // the screen that it switches to
  int trani = 0;                       // its style, a row of the sheet
  int transani = 0;                    // its picture, a column of the sheet
  int transanis = 0;                   // frames of that picture
};

}  // namespace vostrel
