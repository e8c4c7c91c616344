#pragma once

#include <string_view>

namespace vostrel {

constexpr int movoffy = 96;  // top of the scenes' picture area, which is 320 by 240

enum SceneId {
  moviephase_none,
  moviephase_denju = 3,  // the shrine that teaches a special move
  moviephase_cattle,     // a carrot is abducted
  moviephase_arasuji,    // the opening
  moviephase_chukan,     // the mid-story
  moviephase_ending,
};

// The line that types itself out under the picture.
struct CaptionLine {
  std::u16string_view manmesnakami;  // the text posted for this frame
  std::u16string_view manmeshikae;   // the text drawn last
  int manmestim = 0;                 // how many of its characters show
};

// Where a scene has got to. Each scene's file says what it keeps in the general fields.
struct Scene {
  SceneId moviephase = moviephase_none;  // the scene to play
  CaptionLine caption;
  int movflg = 0;   // its section
  int movcnt = 0;   // the page, or the step within the section
  int movtim = 0;   // ticks since the page, section or step began
  int moveta = 0;   // a second counter
  int movani = 0;   // picture of an animation
  int movanis = 0;  // ticks of that picture
  double movx = 0;  // where the leading actor is
  double movy = 0;
  double movxx = 0;  // its velocity, or the place of a second actor
  double movyy = 0;
  double movr = 0;        // an angle, or the phase of a bob
  double king_scale = 0;  // prologue: how large the space king looms
  int movtag = 0;         // the special move taught, or the carrot taken
  bool movnki = false;    // shrine: the move was known already
  int endscr = 0;         // staff roll: the first row of the credits that shows
  int endcount = 0;       // and how many rows do
};

}  // namespace vostrel
