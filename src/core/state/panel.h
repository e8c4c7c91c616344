#pragma once

#include "core/state/save.h"

namespace vostrel {

constexpr int shumax = 64;  // full width of each half of the pad's shutter

// The control panel under the play area.
struct Panel {
  bool ct_left = false;  // what the finger holds: a move button or the bow pad
  bool ct_right = false;
  bool ct_pad = false;
  bool shuflg = false;  // the shutter over the pad is closing or closed
  int shux = shumax;    // width of each of its halves
  int ekiani = 0;       // step of the LCD strip's idle animation
  int ekianis = 0;      // frames of that step
  int jyani = 0;        // which out-of-arrows message the strip shows
  int jyanis = 0;       // frames of its blink
};

// The status display at the top of the play area.
struct Status {
  Amount jexphyouji = 0;   // experience as shown, rolling toward the record's
  Amount jkanehyouji = 0;  // money, likewise
  int menukaney = 0;       // how far the money has slid up, out of the machine's way
  int hiroetim = 0;        // frames since the arrows ran out
  int maejhp = 0;          // the hit points of the frame before
  int damagetim = 0;       // frames for which the hurt sound rests
};

}  // namespace vostrel
