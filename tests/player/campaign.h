#pragma once

#include <cstdint>
#include <ostream>
#include <set>

#include "player/housekeeper.h"
#include "support/headless.h"

namespace vostrel {

// One go at a stage.
struct Visit {
  Bow bow{};  // what it went in with
  SpecialMove move = hissatu_none;
  int hit_points = 0;
  bool won = false;             // and what came of it
  std::int64_t frames = 0;      // until it was decided
  std::int64_t round_trip = 0;  // until the rabbit was home again
  int harm = 0;
  int special_shots = 0;
  Amount fertiliser = 0;

  bool operator==(const Visit&) const = default;
};

// How a stage came to be won.
struct StageReport {
  int stage = 0;
  int defeats = 0;
  int replays = 0;  // of earlier stages, to grow stronger for this one
  Visit win;

  bool operator==(const StageReport&) const = default;
};

// Prints one row under kReportHeading.
std::ostream& operator<<(std::ostream& out, const StageReport& report);
constexpr const char* kReportHeading =
    "stage defeats replays  frames  harm/ hp   bow    damage arrows volley specials";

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

  // The story scenes that it has sat through.
  const std::set<SceneId>& scenes_watched() const { return scenes_; }

 private:
  const Game& game() const { return host_.game(); }
  void find_way_home();
  Visit visit(int stage);
  int best_pasture() const;
  int grow_stronger();

  Headless& host_;
  Housekeeper housekeeper_;
  PerStage<Visit> visits_{};  // the latest to each
  std::set<SceneId> scenes_;
};

}  // namespace vostrel
