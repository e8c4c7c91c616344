/*
 * Reads the two walking buttons, then draws and runs the control panel. read_move_buttons sets
 * ct_left and ct_right early in the frame; run_control_panel later turns them, or a tap on the
 * ground, into a target in jxmoku, and step_toward_target moves jx there a little each frame. The
 * panel picture goes down first, and the strip, the pull marks and the shutter follow in that
 * order, since later drawing covers earlier.
 */
#include "loop/control_panel.h"

#include <algorithm>

#include "battle/background.h"
#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/text.h"
#include "loop/bow_pad.h"

namespace vostrel {
namespace {

constexpr Cell kPanel{buf_gamen, 0, 0, 320, 480};
constexpr Cell kLeftPressed{buf_gamen, 0, 496, 80, 80};
constexpr Cell kRightPressed{buf_gamen, 80, 496, 80, 80};
constexpr DigitStrip kClockDigits{{buf_gamen, 688, 576, 16, 16}, 16, 11};
constexpr Cell kClockColon{buf_gamen, 848, 576, 16, 16};
constexpr Cell kStrip{buf_gamen, 576, 0, 128, 16};
constexpr Cell kOutOfArrows{buf_gamen, 704, 288, 128, 16};
constexpr Cell kShutterMiddle{buf_gamen, 896, 0, 0, 112};  // where the two halves meet

constexpr Area kLeftButton{0, 352, 80, 464};
constexpr Area kRightButton{240, 352, 320, 464};
constexpr Area kGround{0, 272, 319, 335};
constexpr int jido = 3;  // walking speed
constexpr int kEdge = chip / 4;
constexpr int kStripSteps = 46;

// In battle a rabbit that is not standing cannot be made to walk; in other phases walking gets it
// up.
bool can_get_up(const Game& game) {
  return game.phase != phase_battle || game.rabbit.makeflg == kStanding;
}

void set_off(Rabbit& rabbit, int target) {
  rabbit.makeflg = kStanding;
  rabbit.jmotion = 1;
  rabbit.jxmoku = target;
}

void step_toward_target(Game& game) {
  Rabbit& rabbit = game.rabbit;
  if (rabbit.jx == rabbit.jxmoku) return;
  if (game.phase == phase_menu) rabbit.takaraflg = kNoTreasure;
  rabbit.jmuki = rabbit.jxmoku < rabbit.jx ? -1 : 1;
  // The clamp shortens the last step, so the rabbit lands on its target instead of swinging about
  // it: from 100 to 104 it goes to 103, then 104.
  rabbit.jx += std::clamp(rabbit.jxmoku - rabbit.jx, -jido, jido);
}

void hold_move_button(Game& game, int direction, const Cell& pressed, double x) {
  draw(game.screen, pressed, x, 368);
  if (!can_get_up(game)) return;
  // The target is one step away and is reached at once, so the later step in walk adds nothing and
  // letting go stops the rabbit.
  set_off(game.rabbit, game.rabbit.jx + direction * jido);
  step_toward_target(game);
}

void walk(Game& game) {
  Rabbit& rabbit = game.rabbit;
  if (game.panel.ct_left) hold_move_button(game, -1, kLeftPressed, 7);
  if (game.panel.ct_right) hold_move_button(game, 1, kRightPressed, 239);
  const bool ground_is_free =
      game.machine.menuphase == menuphase_mada && game.map.stageselectflg != kMapOpen;
  if (ground_is_free && can_get_up(game) && airbutton(game, kGround)) {
    set_off(rabbit, game.pointer.mousex);
    rabbit.joroflg = false;
  }
  step_toward_target(game);
  // The target is pulled in with the position, or the rabbit would push against the edge again on
  // the next frame.
  if (const int inside = std::clamp(rabbit.jx, kEdge, yoko - kEdge); inside != rabbit.jx) {
    rabbit.jx = rabbit.jxmoku = inside;
  }
}

void draw_clock(Screen& screen, const TimeOfDay& time) {
  draw_digits(screen, kClockDigits, time.hour, 2, 263, 347);
  draw_digits(screen, kClockDigits, time.minute, 2, 289, 347);
  if (time.second % 2 == 0) draw(screen, kClockColon, 285, 347);
}

void run_lcd_strip(Game& game) {
  Panel& panel = game.panel;
  const bool held_step = panel.ekiani == 20 || panel.ekiani == 26;
  if (tick(panel.ekianis, held_step ? 20 : 1)) panel.ekiani = (panel.ekiani + 1) % kStripSteps;
  // The first index changes after 32 pictures, so step 33 is at(1, 1).
  Cell picture = kStrip.at(panel.ekiani / 32, panel.ekiani % 32);
  if (game.rabbit.jya <= 0) {
    if (tick(panel.jyanis, 16)) panel.jyani = 1 - panel.jyani;
    // The low counts show the plain strip, which makes a pause between the warnings.
    picture = panel.jyanis < 5 ? kStrip : kOutOfArrows.at(0, panel.jyani);
  }
  draw(game.screen, picture, kStripCorner.x, kStripCorner.y);
}

// Each frame it covers half of the way that is left.
void run_shutter(Screen& screen, Panel& panel) {
  // Halves are whole numbers, so the + 1 is what lets the closing shutter reach shumax; without
  // it, it would stop one pixel short.
  const int width = panel.shux = panel.shuflg ? (panel.shux + shumax + 1) / 2 : panel.shux / 2;
  const Cell half = kShutterMiddle.with_width(width);
  draw(screen, half.moved(-width, 0), kPadCorner.x, kPadCorner.y);
  draw(screen, half, kPadCorner.x + 2 * shumax - width, kPadCorner.y);
}

}  // namespace

// A finger that slides off a button goes on holding it, until it reaches the other or is lifted.
void read_move_buttons(Game& game) {
  Panel& panel = game.panel;
  if (!game.pointer.leftclick) panel.ct_left = panel.ct_right = false;
  // While the pad is held the buttons take no new press, though lifting the finger has already
  // cleared them above.
  if (panel.ct_pad || game.phase == phase_title_init) return;
  if (held_in(game, kLeftButton) || held_in(game, kRightButton)) {
    panel.ct_left = held_in(game, kLeftButton);
    panel.ct_right = !panel.ct_left;
  }
}

void run_control_panel(Game& game) {
  draw(game.screen, kPanel, 0, 0);
  if (game.phase == phase_menu || game.phase == phase_battle) bgdisp(game);
  run_gauge(game);
  walk(game);
  run_bow_pad(game);
  draw_clock(game.screen, game.platform.system.local_time());
  run_lcd_strip(game);
  draw_pull_marks(game);
  run_shutter(game.screen, game.panel);
}

}  // namespace vostrel
