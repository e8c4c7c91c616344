#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "player/lookout.h"
#include "support/headless.h"

namespace vostrel {

// The robot in battle. It has one finger, like anyone: it taps the ground to send the rabbit out of
// harm's way or after its arrows, and pulls the bow while the rabbit walks.
class Archer {
 public:
  explicit Archer(Headless& host) : host_(host), game_(host.game()), lookout_(game_) {}

  // One tap, one shot, or a frame of waiting.
  void take_turn();
  // Takes turns until the battle is decided, and says whether it is won. Fails the test if it
  // drags.
  bool fight();

  // How many of its shots the game has accepted as special moves.
  int special_shots() const { return special_shots_; }

 private:
  // The velocity that takes an arrow to an enemy, and in how many frames.
  struct Shot {
    int enemy = 0;
    int frames = 0;
    Position velocity;
  };
  // Harm that is already on its way to an enemy.
  struct Promise {
    double damage = 0;
    std::int64_t until = 0;
  };

  void step();

  int walked_to(int frames, int destination) const;
  int wanted_place(const std::optional<Shot>& shot) const;
  int choose_place(int wanted) const;
  void tap_ground(int x);

  double volley_damage() const;
  double damage_promised(int enemy) const;
  std::optional<Shot> aim_at(int enemy, double gravity) const;
  double reluctance(const Shot& shot) const;
  std::optional<Shot> choose_shot(double gravity) const;
  bool deserves_special_move(const Shot& shot) const;
  void drag_for(Position velocity);
  void swing();
  void shoot(Shot shot);

  Headless& host_;
  const Game& game_;
  Lookout lookout_;
  std::array<Promise, teki_kazu> promises_{};
  int frames_empty_handed_ = 0;
  int special_shots_ = 0;
};

}  // namespace vostrel
