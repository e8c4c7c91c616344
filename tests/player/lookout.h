#pragma once

#include <array>
#include <vector>

#include "core/game.h"

namespace vostrel {

// A stretch of ground that will be unhealthy to stand on in one of the coming frames.
struct Hazard {
  int frame = 0;  // 1 is the next
  double x = 0;
  double reach = 0;
};

// The robot's eyes. It follows the enemies from frame to frame and guesses what comes next from how
// things are moving, as a practised player does. What has not been fired yet it cannot know.
class Lookout {
 public:
  static constexpr int kForesight = 32;  // frames

  explicit Lookout(const Game& game) : game_(game) {}

  // To be called after every frame.
  void watch();

  // Where the enemy in a record will be so many frames from now.
  Position expected(int enemy, int frames) const;
  std::vector<Hazard> hazards() const;

 private:
  // An enemy's last few positions, the newest first.
  struct Trail {
    int kind = 0;
    std::array<Position, 3> seen{};
  };

  void add_body_hazards(int enemy, std::vector<Hazard>& hazards) const;

  const Game& game_;
  std::array<Trail, teki_kazu> trails_{};
};

}  // namespace vostrel
