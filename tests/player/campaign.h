#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "player/housekeeper.h"
#include "support/headless.h"

namespace vostrel {

// How a stage came to be won.
struct StageReport {
  int stage = 0;
  std::int64_t frames = 0;  // of the attempt that won it
  int defeats = 0;
  int replays = 0;  // of earlier stages, to grow stronger for this one
  int hit_points_left = 0;
  int hit_points = 0;
  Bow bow{};

  bool operator==(const StageReport&) const = default;
};

// Prints one row under kReportHeading.
std::ostream& operator<<(std::ostream& out, const StageReport& report);
constexpr const char* kReportHeading =
    "stage  frames defeats replays    hit points  bow     damage arrows volley";

// The robot on its way through the game. It tries each stage with what it has, and after a defeat
// goes back to earlier ones until its carrots are worth a real step forward.
class Campaign {
 public:
  // Starts the game for the first time, and watches the opening.
  explicit Campaign(Headless& host);

  // From the home field to the home field, by way of as many attempts as it takes.
  StageReport clear(int stage);
  // Ends the application without warning and comes back to the home field from what was stored.
  void restart();

  // The story scenes that it has sat through, in order.
  const std::vector<SceneId>& scenes_watched() const { return scenes_; }

 private:
  // What the latest visit to a stage was like.
  struct Visit {
    bool won = false;
    std::int64_t frames = 0;
    int hit_points_left = 0;
    int harm = 0;
    Amount fertiliser = 0;
  };

  const Game& game() const { return host_.game(); }
  void find_way_home();
  Visit visit(int stage);
  int best_pasture() const;
  int grow_stronger();

  Headless& host_;
  Housekeeper housekeeper_;
  PerStage<Visit> visits_{};
  std::vector<SceneId> scenes_;
};

}  // namespace vostrel
