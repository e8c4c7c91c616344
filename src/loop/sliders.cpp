/*
 * Draws two volume sliders and lets one at a time follow the finger. volcatch names the held one:
 * a slider can take it only while none is held, and keeps it until release even if the finger
 * leaves the track. The held volume is written to the save on each frame.
 */
#include "loop/sliders.h"

#include <algorithm>

#include "core/draw.h"
#include "core/input.h"
#include "core/sound.h"

namespace vostrel {
namespace {

constexpr Cell kMusicBar{buf_gamen, 48, 768, 176, 16};
constexpr Cell kEffectBar{buf_gamen, 48, 784, 176, 16};
constexpr Cell kKnob{buf_gamen, 224, 768, 16, 16};
constexpr double kTrackStart = 56;
constexpr double kTrackLength = 96;

double& volume_of(Save& save, Slider slider) {
  // Anything but sevolcatch yields the music volume, kNoSlider too, so test for that before
  // calling.
  return slider == sevolcatch ? save.sevol : save.bgmvol;
}

int knob_picture(double volume) {
  int picture = 0;
  // Counts the steps reached, giving 0 to 4: a volume of 0.5 passes 0.2 and 0.4 and gives picture
  // 2.
  for (const double step : {0.2, 0.4, 0.6, 0.8}) picture += volume >= step ? 1 : 0;
  return picture;
}

void offer_slider(Game& game, Slider slider, const Cell& bar, double x, double y) {
  const double volume = volume_of(game.s, slider);
  const double track = x + kTrackStart;
  draw(game.screen, bar, x, y + 4);
  // Less 8, half the knob's width, so that its middle marks the volume.
  draw(game.screen, kKnob.frame(knob_picture(volume)), track + kTrackLength * volume - 8, y + 4);
  if (game.sound.volcatch == kNoSlider && held_in(game, {track, y, track + kTrackLength, y + 20})) {
    game.sound.volcatch = slider;
  }
}

}  // namespace

void voltyou(Game& game, double x, double y) {
  offer_slider(game, bgmvolcatch, kMusicBar, x, y);
  offer_slider(game, sevolcatch, kEffectBar, x, y + 24);

  const Slider held = game.sound.volcatch;
  if (held == kNoSlider) return;
  // With x at 40 the track starts at 96, so a finger at 144 gives 48 / 96 = 0.5. Beyond either end
  // the clamp holds the volume at 0 or 1.
  const double along = game.pointer.mousex - (x + kTrackStart);
  volume_of(game.s, held) = std::clamp(along / kTrackLength, 0.0, 1.0);
  tra(game);
  if (game.pointer.leftclick) return;
  game.sound.volcatch = kNoSlider;
  if (held == sevolcatch) play(game, se_hassya);  // a sample of the new volume
}

}  // namespace vostrel
