#pragma once

namespace vostrel {

enum SceneId {
  moviephase_none,
  moviephase_denju = 3,  // the shrine that teaches a special move
  moviephase_cattle,     // a carrot is abducted
  moviephase_arasuji,    // the opening
  moviephase_chukan,     // the mid-story
  moviephase_ending,
};

struct Scene {
  SceneId moviephase = moviephase_none;  // the scene to play
};

}  // namespace vostrel
