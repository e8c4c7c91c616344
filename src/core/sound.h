#pragma once

#include "core/game.h"

namespace vostrel {

void load_sounds(Game& game);

// Applies both volume settings and counts a sound start. Everything below that starts a sound
// calls it.
void tra(Game& game);

void play(Game& game, Effect effect);
// Cuts the effect that was started last short.
void stop_effect(Game& game);

// Loops a music, unless it is the one that bgmplay last started.
void bgmplay(Game& game, Music music);
// Silences the music and forgets it, so that the next bgmplay starts afresh.
void stop_music(Game& game);
// These replace what the music channel plays behind bgmplay's back: `genbgm` stays as it is.
void start_music(Game& game, Music music);
void start_jingle(Game& game, Effect jingle);

}  // namespace vostrel
