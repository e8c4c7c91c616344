#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "battle/spawn.h"
#include "enemies/enemies.h"
#include "support/headless.h"

namespace vostrel {

// Frame numbers; an arena's first frame is 0.
using Frames = std::vector<int>;

// Something that happens `times` at once, every `step` frames from `first` to `last`.
struct Beat {
  int first;
  int last = first;
  int step = 1;
  int times = 1;
};

inline Frames beats(std::initializer_list<Beat> list) {
  Frames frames;
  for (const Beat& beat : list) {
    for (int frame = beat.first; frame <= beat.last; frame += beat.step) {
      frames.insert(frames.end(), beat.times, frame);
    }
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

// What has been put into a pool, and when.
class Log {
 public:
  void take(std::span<Actor> pool, int frame) {
    for (Actor& actor : pool) {
      if (actor.in_use()) entries_.emplace_back(frame, actor);
      actor = {};
    }
  }

  std::vector<Actor> of(int kind) const {
    std::vector<Actor> actors;
    for (const auto& [frame, actor] : entries_) {
      if (actor.t_kind == kind) actors.push_back(actor);
    }
    return actors;
  }

  Frames when(int kind) const {
    Frames frames;
    for (const auto& [frame, actor] : entries_) {
      if (actor.t_kind == kind) frames.push_back(frame);
    }
    return frames;
  }

  int count(int kind) const { return static_cast<int>(when(kind).size()); }

 private:
  std::vector<std::pair<int, Actor>> entries_;
};

// The enemy pass by itself, on stage 1, where shots carry no bonus. Shots and effects go straight
// into the logs and never fly; the rabbit stands at x 160.
class Arena {
 public:
  Headless host;
  Game& game = host.game();
  Log shots;
  Log effects;
  Log minions;
  int frame = 0;  // the next one to run

  Arena() {
    host.start();
    game.rabbit.jhp = 1000;
  }

  Actor& place(EnemyKind kind, double x, double y, double angle = 0, double speed = 0) {
    Actor& record = *std::find_if(game.teki.begin(), game.teki.end(),
                                  [](const Actor& enemy) { return !enemy.in_use(); });
    callteki(game, kind, x, y, 0, angle, speed);
    return record;
  }

  // Places a boss whose minions go into the log, just as they were launched.
  Actor& place_boss(EnemyKind kind, double x, double y, double angle = 0) {
    Actor& boss = game.teki.back();  // its minions then wait a frame for their first turn
    boss = std::exchange(place(kind, x, y, angle), {});
    logs_minions_ = true;
    return boss;
  }

  void run(int count = 1) {
    for (int i = 0; i < count; ++i, ++frame) {
      host.reader.begin_frame();
      tekidisp(game);
      shots.take(game.tama, frame);
      effects.take(game.efe, frame);
      if (logs_minions_) minions.take(std::span(game.teki).first(teki_kazu - 1), frame);
    }
  }

  // Returns how many frames it took.
  int run_until(const std::function<bool()>& condition) {
    const int start = frame;
    while (!condition() && frame < start + 5000) run();
    EXPECT_TRUE(condition());
    return frame - start;
  }

  void start_over() {
    shots = effects = minions = {};
    frame = 0;
  }

  int harm() const { return 1000 - game.rabbit.jhp; }
  int enemies() const {
    return static_cast<int>(std::count_if(game.teki.begin(), game.teki.end(),
                                          [](const Actor& enemy) { return enemy.in_use(); }));
  }

 private:
  bool logs_minions_ = false;
};

// One slot of each actor, for comparing with a list.
inline std::vector<double> slot(const std::vector<Actor>& actors, double Actor::*member) {
  std::vector<double> values(actors.size());
  std::transform(actors.begin(), actors.end(), values.begin(), std::mem_fn(member));
  return values;
}

inline auto are_about(const std::vector<double>& values) {
  return testing::Pointwise(testing::DoubleNear(0.005), values);
}

}  // namespace vostrel
