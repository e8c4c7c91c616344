#pragma once

#include "core/constants.h"
#include "core/state/bow.h"

namespace vostrel {

constexpr int jy = jimen - hchip;  // the rabbit's centre never leaves this height
constexpr int jmutekitimmax = 15;  // frames of invulnerability after a hit
constexpr int hikisamax = 50;      // the longest pull, in pixels

enum Knockdown {
  kStanding,
  kLying,
  kLyingLongHint,  // at home, after a tap in the sky: the hint says how to get up
};

// What a boss's treasure has come to. It shows on the rabbit's face.
enum Treasure {
  kNoTreasure,
  kTreasureBagged,
  kTreasureLost,    // the bag was full
  kTreasureNotice,  // and the opened chest says so
};

struct Rabbit {
  int jx = 160;         // its centre
  int jxmoku = 160;     // where it is walking to
  int jmuki = 1;        // facing: 1 right, -1 left
  int jmotion = 0;      // 0 standing, 1 walking
  int jani = 0;         // picture of its animation
  int janis = 0;        // frames of that picture
  bool joroflg = true;  // it is watering the carrots
  int jorotim = 0;      // frames since the last drops
  double yumir = 0;     // angle of the bow in its hand
  int jhp = 0;          // hit points, here and underground
  int jmutekitim = 0;   // frames of invulnerability left
  int jya = 10;         // arrows in hand
  Knockdown makeflg = kStanding;
  int maketim = 0;  // frames spent lying
  Treasure takaraflg = kNoTreasure;
};

// How far the swing of a pull has got toward a special move.
enum Charge { kUncharged, kCharging, kArmed };

// The drag on the bow pad, and the shot that it ends in.
struct Pull {
  int hikihajimex = 0;  // where the pad was grabbed
  int hikihajimey = 0;
  double hikisa = 0;   // length of the pull
  double hikisar = 0;  // the aim
  int hikipower = 0;   // the bow's picture: 0 at rest, 1 to 3 bent, 4 and 5 released
  int hikipowers = 0;  // frames of a release picture
  int jyoin = 0;       // frames for which the bow keeps the angle of its last shot
  Charge hissatuflg = kUncharged;
  double hissatur = 0;                      // how far the aim has swung since charging began
  double hissatumotor = 0;                  // where the ring of dots begins
  int hissatutim = 0;                       // the ring's animation clock
  SpecialMove derujhissatu = hissatu_none;  // the move that the shot being fired carries
  int yumidame = 0;                         // the damage of the arrow being fired
};

}  // namespace vostrel
