/*
 * Starts and stops effects and music through the platform's audio, using the handles that
 * load_sounds has to fetch first. Each start ends in tra, which hands the saved volumes to the
 * audio again.
 */
#include "core/sound.h"

namespace vostrel {
namespace {

constexpr double kMusicLevel = 0.75;

}  // namespace

void load_sounds(Game& game) {
  Audio& audio = game.platform.audio;
  for (int i = 0; i < kEffectCount; ++i) game.sound.effects[i] = audio.load_effect(kEffectNames[i]);
  for (int i = 0; i < kMusicCount; ++i) game.sound.musics[i] = audio.load_music(kMusicNames[i]);
}

void tra(Game& game) {
  ++game.sound.stcount;
  game.platform.audio.set_effect_volume(game.s.sevol);
  game.platform.audio.set_music_volume(game.s.bgmvol * kMusicLevel);
}

void play(Game& game, Effect effect) {
  game.platform.audio.play_effect(game.sound.effects[effect], game.s.sevol);
  tra(game);
}

void stop_effect(Game& game) { game.platform.audio.stop_effect(); }

void bgmplay(Game& game, Music music) {
  // Asking for the current music again lets it play on instead of restarting it.
  if (music == game.sound.genbgm) return;
  game.sound.genbgm = music;
  start_music(game, music);
}

void stop_music(Game& game) {
  game.platform.audio.stop_music();
  // Without this, bgmplay would take the stopped music for current and refuse to start it.
  game.sound.genbgm = bgm_none;
}

void start_music(Game& game, Music music) {
  game.platform.audio.play_music(game.sound.musics[music], Repeat::kLoop);
  tra(game);
}

void start_jingle(Game& game, Effect jingle) {
  // Goes through the music player with an effect's handle, and leaves genbgm as it was.
  game.platform.audio.play_music(game.sound.effects[jingle], Repeat::kOnce);
  tra(game);
}

}  // namespace vostrel
