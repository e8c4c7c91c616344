#pragma once

#include <cstdint>
#include <random>

#include "support/headless.h"

// What the two soak tests share. They are short by default; scripts/soak runs them at length.
namespace vostrel {

// A whole number from the environment, or else the default.
std::int64_t setting(const char* name, std::int64_t fallback);

// Chance for the tests, apart from the game's own.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  int below(std::size_t n) { return static_cast<int>(engine_() % n); }
  bool one_in(int n) { return below(n) == 0; }
  template <class Container>
  auto& pick(Container& choices) {
    return *std::next(std::begin(choices), below(std::size(choices)));
  }

 private:
  std::mt19937_64 engine_;
};

// A record from early in the game, from late in it, or with everything at its cap.
Save sample_save(Dice& dice);

}  // namespace vostrel
