#pragma once

#include <array>

#include "core/state/actors.h"
#include "core/state/battle.h"
#include "core/state/dungeon.h"
#include "core/state/home.h"
#include "core/state/input.h"
#include "core/state/panel.h"
#include "core/state/phase.h"
#include "core/state/rabbit.h"
#include "core/state/save.h"
#include "core/state/scene.h"
#include "core/state/screen.h"
#include "core/state/sound.h"
#include "core/state/title.h"
#include "platform/platform.h"

namespace vostrel {

// All the state of a running game. Its store refers to it, so it stays where it was made.
struct Game {
  explicit Game(const Platform& host) : platform(host) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Platform platform;
  int startup_step = 0;  // start-up steps done so far
  Save s;

  Screen screen;
  Sound sound;
  Pointer pointer;
  QuitDialog quit;

  Phase phase = phase_title_init;
  Transition transition;
  bool conthideflg = false;  // the whole play screen is hidden
  bool stahideflg = false;   // the status display is hidden
  bool debugmode = false;

  Rabbit rabbit;
  Pull pull;
  Panel panel;
  Status status;
  Scenery bg = bg_shore;
  Scroll scroll;
  Garden garden;
  std::array<Actor, teki_kazu> teki{};  // enemies
  std::array<Actor, tama_kazu> tama{};  // projectiles
  std::array<Actor, efe_kazu> efe{};    // effects
  Marks marks;

  Title title;
  Home home;
  Machine machine;
  StageMap map;
  Battle battle;
  Scene scene;
  Dungeon dungeon;
};

}  // namespace vostrel
