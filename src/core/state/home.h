#pragma once

#include <array>
#include <vector>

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

  // How far down the bobbing arrows and buttons are drawn.
  int bob() const {
    constexpr std::array modoritable{0, -1, 0, 1};
    return modoritable[modorime];
  }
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

// A sale is asked about three times.
enum SellStep { uruphase_select, uruphase_confirm, uruphase_confirm1, uruphase_confirm2 };

struct Sale {
  SellStep uruphase = uruphase_select;
  int uruyatu = 0;  // the place in the bag of the bow picked
};

enum CombineStep {
  gouseiphase_select_kotti,  // picking the first bow
  gouseiphase_select_atti,   // picking the second
  gouseiphase_kakunin,       // confirming
  gouseiphase_shakin,        // done
};

constexpr int kNoPlace = -1;

struct Combination {
  CombineStep gouseiphase = gouseiphase_select_kotti;
  int kotti = kNoPlace;  // the first bow's place in the bag, where the result goes
  int atti = kNoPlace;   // the second bow's, which is emptied
  Bow karigo{};          // the result as previewed
  Amount gouseihi = 0;   // the fee
};

enum EncyclopediaPage {
  zukanphase_top,
  zukanphase_tekizukan,           // the enemies met
  zukanphase_ostrivannotice = 3,  // the offer to open the publisher's home page
};

// The open page of the enemies' book.
struct EnemyPage {
  int zukanpage = 0;       // its index among the kinds met
  double zukanx = 0;       // how far its picture has yet to slide
  bool zukanxflg = false;  // the slide has overshot
  int zukanmojicnt = 0;    // index of the last character typed
  int zukanani = 0;        // picture of the animation
  int zukananis = 0;       // frames of that picture
};

struct Encyclopedia {
  EncyclopediaPage zukanphase = zukanphase_top;
  std::vector<int> zukanlist;  // the enemy kinds met, in order
  EnemyPage page;
};

// The screens of the vending machine.
struct Machine {
  MenuPhase menuphase = menuphase_mada;
  int menuani = 0;  // picture of the equipped bow's marker
  Sale sale;
  Combination combination;
  Encyclopedia encyclopedia;
  int shokikasuruka = 0;  // how many buttons of the chain that erases the record are showing
};

enum MapState {
  kMapClosed,
  kMapOpen,
  kMapDismissed,  // closed by its button while the rabbit still stands at the edge
};

enum MapDrag { kNoDrag, kDraggingMap, kDraggingBar };

enum CardState { kNoCard, kCardOpen, kStageStarted };

// The card that asks whether to start a stage.
struct StageCard {
  CardState sl_confirm = kNoCard;
  int sl_contim = 0;   // how far it has grown, from 0 to 10
  double sl_conx = 0;  // the middle of the icon that it grows from
  double sl_cony = 0;
  int sl_ani = 0;   // picture of its ornaments
  int sl_anis = 0;  // frames of that picture
};

struct StageMap {
  MapState stageselectflg = kMapClosed;
  double selx = 0;  // the window's left edge on the map's picture
  MapDrag dragflg = kNoDrag;
  int dragx = 0;        // where the drag began
  double motoselx = 0;  // and where the window was then
  StageCard card;
};

}  // namespace vostrel
