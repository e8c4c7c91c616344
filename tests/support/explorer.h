#pragma once

#include "support/headless.h"

// A player of the underground. It reads the game's state, and changes it by taps alone.
namespace vostrel {

// Where the finger goes.
namespace key {

constexpr Position kTurnLeft{96, 376};
constexpr Position kForward{160, 376};
constexpr Position kTurnRight{224, 376};
constexpr Position kLeft{96, 424};
constexpr Position kBack{160, 424};
constexpr Position kRight{224, 424};
constexpr Position kItems{33, 376};
constexpr Position kSkills{33, 424};
constexpr Position kAction{289, 376};
constexpr Position kClose{160, 457};
constexpr Position kNext{160, 240};  // moves a text on, and is no button on any panel

// The four buttons of a battle; the upper two are also where the field skills are.
constexpr Position kUpperLeft{80, 376};
constexpr Position kUpperRight{240, 376};
constexpr Position kLowerLeft{80, 440};
constexpr Position kLowerRight{240, 440};

constexpr Position dish(int item) { return {64.0 + 64 * item, 376}; }

}  // namespace key

enum DishNumber { kSmallHeal, kBigHeal, kMpDish, kRevival };

enum class Expedition { kReachedShrine, kDefeated };

inline void tap(Headless& host, Position key) { host.tap(key.x, key.y); }

// Taps through the pages of the running event, if any.
void read_event(Headless& host);
// Plays a whole dungeon, from the wipe that leads into it until the screen is another's. On the way
// it hears everyone whom it has not met, and spends up to `budget` in the stores.
Expedition explore_dungeon(Headless& host, Amount budget = themax);

}  // namespace vostrel
