#pragma once

#include <string>

#include "support/headless.h"

// What the tests of the scenes share.
namespace vostrel {

constexpr Area kSkipButton{256, 0, 320, 64};

// Runs up to and including the first tick of the scene that is on its way.
inline void await_scene(Headless& host) {
  host.step_until([&] { return host.game().phase == phase_movie; });
}

// Runs up to and including the tick that starts the wipe home, and returns the ticks that took.
inline int watch_to_exit(Headless& host) {
  const Transition& wipe = host.game().transition;
  return host.step_until([&] { return wipe.transflg && wipe.nextphase == phase_menu_init; });
}

// The caption as far as the last frame showed it.
inline Text caption_shown(const Headless& host) {
  for (const auto& drawn : host.reader.texts) {
    if (drawn.y == 342) return drawn.text;
  }
  return {};
}

}  // namespace vostrel
