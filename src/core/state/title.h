#pragma once

namespace vostrel {

enum TitleStep { kTitleSplash, kTitleIntro, kTitleZoom, kTitleSettle, kTitleLogo, kTitleIdle };

struct Title {
  TitleStep titleflg = kTitleSplash;
  int titletim = 0;   // frames in this step
  int titleani = 0;   // picture of the intro
  int titleanis = 0;  // frames of that picture; on the idle title, of the veil's fade
  double logo_y = -80;
  double logo_speed = 8;
};

}  // namespace vostrel
