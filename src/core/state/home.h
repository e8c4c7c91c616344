#pragma once

#include <array>

#include "core/state/save.h"

namespace vostrel {

constexpr PerCarrot<int> ninjinx{76, 132, 188, 244};  // where the carrots grow

struct Garden {
  PerCarrot<double> ninjinexpdisp{};  // growth as shown, climbing toward the fertiliser received
  double ninjins = 0;                 // scale of the pop-up
  double ninjinr = 0;                 // phase of its wobble
  int ninjintim = 0;                  // its buttons' animation clock
};

struct Home {
  double jihany = 0;                 // the bottom of the vending machine as it comes down
  int jihantim = 0;                  // frames that it has been falling; 0 once landed
  bool jihanflg = true;              // it opens when the rabbit stands at it
  std::array<int, 3> jihanlineup{};  // the bow kinds on offer; 0 once sold
  int modorime = 0;                  // step of the arrows' and back buttons' bob
  int modorimes = 0;                 // frames of that step
  int antac = 0;                     // taps of the debug code matched so far
};

enum MenuPhase {
  menuphase_mada,  // closed
  menuphase_start,
  menuphase_soubi,    // equip
  menuphase_hissatu,  // special move
  menuphase_kau,      // buy
  menuphase_uru,      // sell
  menuphase_kaizou,   // strengthen
  menuphase_gousei,   // combine
  menuphase_zukan,    // encyclopedia
  menuphase_option,
};

// The screens of the vending machine.
struct Machine {
  MenuPhase menuphase = menuphase_mada;
};

enum MapState {
  kMapClosed,
  kMapOpen,
  kMapDismissed,  // closed by its button while the rabbit still stands at the edge
};

struct StageMap {
  MapState stageselectflg = kMapClosed;
};

}  // namespace vostrel
