#pragma once

namespace vostrel {

constexpr int yoko = 320;   // screen width
constexpr int tate = 480;   // screen height
constexpr int jimen = 318;  // y of the ground line
constexpr int chip = 48;    // the standard sprite cell
constexpr int hchip = 24;   // half of it

// The game's half turn is 3.14, never pi: every pattern is tuned to it.
constexpr double qp = 3.14 / 4;  // an eighth of a turn
constexpr double ep = 3.14 / 8;  // a sixteenth

constexpr int kStageCount = 46;  // stages are numbered from 1

}  // namespace vostrel
