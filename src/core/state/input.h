#pragma once

namespace vostrel {

struct Pointer {
  bool leftclick = false;  // it is pressed
  int mousex = 0;          // where it is in this frame
  int mousey = 0;
  int leftclick_tim = 0;  // frames since the press began: 1 on its first, 0 while released
  bool click = false;     // this frame holds a tap that no button has taken yet
};

struct QuitDialog {
  int owaruka = 0;        // back presses: 0 closed, 1 open, 2 or more quits
  double owarur = -1.57;  // how far it is open, from -1.57 to 1.57
};

}  // namespace vostrel
