#pragma once

#include "core/game.h"

namespace vostrel {

// Animates and draws the rabbit with its bow, and counts its invulnerability down.
void jikidisp(Game& game);

// How far the head bobs in each picture of the walk.
constexpr std::array<int, 10> jfacey{0, -1, -2, -2, -1, 0, -1, -2, -2, -1};

inline bool is_vulnerable(const Game& game) { return game.rabbit.jmutekitim <= 0; }

// Takes hit points and starts the blinking, whether or not the rabbit is blinking already.
inline void hurt_rabbit(Game& game, int damage, int invulnerable_frames = jmutekitimmax) {
  game.rabbit.jhp -= damage;
  game.rabbit.jmutekitim = invulnerable_frames;
}

}  // namespace vostrel
