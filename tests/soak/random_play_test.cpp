/*
 * Plays seeded random games one after another until a minimum number of frames has passed and each
 * screen on a fixed list has been seen, or a limit is reached. One Monkey plays one game on its
 * own headless host, and the names of the screens it meets go into a set that the test shares
 * among them. Frames count as seen only when they pass through run(), so the whims spend their
 * time there. One seed drives both the host's chance and the monkey's, which makes a game
 * repeatable.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/numbers.h"
#include "loop/application.h"
#include "soak/soak.h"

namespace vostrel {
namespace {

using Screens = std::set<std::string>;

// The inner brackets matter: name + ' ' would move the pointer on by 32 characters instead of
// joining text.
std::string numbered(const char* name, int number) { return name + (' ' + std::to_string(number)); }

Screens every_screen() {
  Screens screens{"title", "map", "card", "battle", "won", "lost", "quit dialog", "erased"};
  for (int i = menuphase_mada; i <= menuphase_option; ++i) screens.insert(numbered("home", i));
  for (int i = moviephase_denju; i <= moviephase_ending; ++i) screens.insert(numbered("scene", i));
  for (int i = dungephase_map; i <= dungephase_event; ++i) screens.insert(numbered("dungeon", i));
  return screens;
}

std::string battle_screen(const Game& game) {
  if (game.battle.clearflg) return "won";
  return game.rabbit.makeflg == kStanding ? "battle" : "lost";
}

// The order decides the name: the quit dialog and the map are tested before the phase, as they can
// be up during one. An unlisted phase gives "", an extra entry that the test tolerates.
std::string current_screen(const Headless& host) {
  const Game& game = host.game();
  if (game.phase == phase_shokika) return "erased";
  if (game.quit.owarur > 0) return "quit dialog";
  if (game.map.stageselectflg == kMapOpen) return host.reader.shows(u"すてーじ") ? "card" : "map";
  switch (game.phase) {
    case phase_title: return "title";
    case phase_menu: return numbered("home", game.machine.menuphase);
    case phase_battle: return battle_screen(game);
    case phase_movie: return numbered("scene", game.scene.moviephase);
    case phase_dungeon: return numbered("dungeon", game.dungeon.dungephase);
    default: return "";
  }
}

// Paws at one game at random, with a liking for whatever has been drawn.
class Monkey {
 public:
  Monkey(std::uint64_t seed, Screens& seen) : host_(seed), dice_(seed), seen_(seen) {}

  // Returns the frames played.
  std::int64_t play(int frames) {
    if (!dice_.one_in(8)) host_.put_save(sample_save(dice_));
    launch();
    if (dice_.one_in(2)) drop_in_somewhere();
    // The limit is checked between whims, so a game may run somewhat over it. The host's frame
    // count goes on through a relaunch.
    while (host_.frames() < frames) {
      (this->*dice_.pick(kWhims))();
      if (host_.system.exited) {
        host_.quit_and_relaunch();
        launch();
      }
    }
    return host_.frames();
  }

 private:
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      host_.step();
      seen_.insert(current_screen(host_));
    }
  }

  void launch() {
    host_.start();
    run(1);
    host_.tap_through_title();
    run(30);
  }

  // Chance alone would seldom get through a dungeon or as far as the last stage.
  void drop_in_somewhere() {
    // A scene, one of the four listed stages, or any stage: a third each, since the second choice
    // halves the remaining two thirds.
    Game& game = host_.game();
    if (game.phase != phase_menu) return;
    if (dice_.one_in(3)) {
      game.scene.moviephase = static_cast<SceneId>(moviephase_denju + dice_.below(5));
      game.phase = phase_movie_init;
    } else if (dice_.one_in(2)) {
      constexpr int kDungeons[] = {12, 23, 33, 40};
      host_.jump_to_stage(dice_.pick(kDungeons));
    } else {
      host_.jump_to_stage(1 + dice_.below(kStageCount));
    }
  }

  Position anywhere() { return {dice_.below(400) - 40.0, dice_.below(560) - 40.0}; }

  void hold(Position at, int frames) {
    host_.press(at.x, at.y);
    run(frames);
    host_.release();
    run(1 + dice_.below(3));
  }

  void tap_anywhere() { hold(anywhere(), dice_.below(10)); }

  void tap_picture() {
    // Picking from an empty list would take a remainder by zero.
    if (host_.reader.cells.empty()) return run(1);
    const auto& [cell, x, y] = dice_.pick(host_.reader.cells);
    hold({x + dice_.below(cell.w), y + dice_.below(cell.h)}, 1);
  }

  // Each time the last word on the screen, which is how one gets through a chain of questions.
  void tap_words() {
    const bool insists = dice_.one_in(3);
    // The list is looked at afresh for each tap, because hold() has drawn new frames since.
    for (int taps = insists ? 10 : 1; taps > 0 && !host_.reader.texts.empty(); --taps) {
      const auto& text = insists ? host_.reader.texts.back() : dice_.pick(host_.reader.texts);
      hold({text.x + 6, text.y + 6}, 1);
    }
  }

  void tap_panel() { hold({dice_.below(yoko) + 0.5, 336.5 + dice_.below(144)}, 1); }

  void walk() {
    if (host_.game().conthideflg) return tap_panel();
    if (dice_.one_in(4)) hold({dice_.one_in(2) ? 40.0 : 280.0, 400}, dice_.below(100));
  }

  void drag_about() {
    const Position from = dice_.one_in(4) ? anywhere() : Position{160, 400};
    const double radius = dice_.below(120);
    double angle = 0.6 + 0.02 * dice_.below(100);
    host_.press(from.x, from.y);
    // Usually two moves, at times up to fifteen. At 0.9 radians each, seven go about once round
    // the circle.
    for (int frames = dice_.one_in(4) ? 2 + dice_.below(14) : 2; frames > 0; --frames) {
      run(1);
      host_.move(from.x + radius * cos(angle), from.y + radius * sin(angle));
      angle += 0.9;
    }
    run(1);
    // One time in twenty the finger stays down, and the next whim starts with it held.
    if (!dice_.one_in(20)) host_.release();
    run(1);
  }

  // Activation and deactivation are drawn independently, so the same one may come twice running.
  void interrupt() {
    if (dice_.one_in(20)) host_.back_key();
    (dice_.one_in(2) ? onActivate : onDeactivate)(host_.game());
    run(dice_.below(20));
  }

  static constexpr std::array kWhims{
      &Monkey::tap_anywhere, &Monkey::tap_picture, &Monkey::tap_words, &Monkey::tap_panel,
      &Monkey::walk,         &Monkey::drag_about,  &Monkey::interrupt};

  Headless host_;
  Dice dice_;
  Screens& seen_;
};

TEST(RandomPlay, ReachesEveryScreenAndBreaksNone) {
  const Screens wanted = every_screen();
  const std::int64_t least = setting("SOAK_FRAMES", 100'000);
  Screens seen;
  // std::includes needs both ranges sorted, which sets are.
  const auto done = [&] {
    return std::includes(seen.begin(), seen.end(), wanted.begin(), wanted.end());
  };
  std::int64_t frames = 0;
  auto seed = setting("SOAK_SEED", 1) * 1'000'000;
  // With the default of 100,000 frames, missing screens prolong the search to about 1,100,000
  // before the test gives up.
  while (!HasFailure() && (frames < least || (!done() && frames < least + 1'000'000))) {
    // Raised inside the trace, so that a failure names the seed of its game.
    SCOPED_TRACE(++seed);
    frames += Monkey(seed, seen).play(seed % 20 == 0 ? 12000 : 1500);
  }
  EXPECT_THAT(seen, testing::IsSupersetOf(wanted));
  std::cout << frames << " frames played\n";
}

}  // namespace
}  // namespace vostrel
