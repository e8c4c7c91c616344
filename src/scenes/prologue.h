#pragma once

#include <span>

#include "core/game.h"
#include "core/numbers.h"
#include "core/text.h"

// The animation with which the opening begins. A section or step that ends lets the next one run
// its tick 0 within the same tick.
namespace vostrel {

// The values of `movflg` in the opening. The last two are pages.
enum OpeningSection { kTitlePlate, kTheft, kShed, kWar, kNewWorldPages, kFallPages };

inline void begin_section(Scene& scene, OpeningSection section) {
  scene.movflg = section;
  scene.movtim = scene.movcnt = scene.moveta = 0;
}

void show_title_plate(Game& game);
void play_theft(Game& game);
void play_shed(Game& game);
void play_war(Game& game);

// Whether the tick is one of `first` to `last`, both included.
inline bool during(const Scene& scene, int first, int last) {
  return first <= scene.movtim && scene.movtim <= last;
}

// This tick's picture from a loop that gets through `rate` pictures a tick.
inline int looped(const Scene& scene, double rate, int pictures) {
  return cut(rate * scene.movtim) % pictures;
}

// Posts one line in each hundred ticks from tick `from`, with a short pause before each.
void narrate(Game& game, std::span<const TextView> lines, int from = 0);

// The farm and its row of carrots, `pan` pixels further down than at rest.
void draw_farm(Screen& screen, double pan = 0);
void draw_carrot_row(Screen& screen, double pan = 0);

}  // namespace vostrel
