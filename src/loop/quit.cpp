/*
 * Swings the quit dialog open and shut by the angle owarur, and leaves the game once owaruka
 * reaches 2. While owaruka is above 0 the angle rises, and at 0 it falls back. The screen shown
 * after erasing needs just one tap to exit.
 */
#include "loop/quit.h"

#include "core/draw.h"
#include "core/input.h"
#include "core/numbers.h"
#include "core/text.h"

namespace vostrel {
namespace {

constexpr Cell kDialog{buf_gamen, 320, 848, 256, 176};
constexpr Area kYes{86, 236, 234, 275};
constexpr double kOpen = 1.57;
constexpr double kStep = 3.14 / 15;

}  // namespace

void run_quit_dialog(Game& game) {
  QuitDialog& quit = game.quit;
  if (quit.owaruka > 0 && quit.owarur < kOpen) quit.owarur += kStep;
  if (quit.owaruka == 0 && quit.owarur > -kOpen) quit.owarur -= kStep;
  // Only the upper half of the swing is drawn, so the dialog appears at about half size and grows
  // to full size at 1.57.
  if (quit.owarur > 0) {
    const double owarudo = 0.5 + 0.5 * sin(quit.owarur);
    draw_scaled(game.screen, kDialog, 160, 240, owarudo);
  }
  if (quit.owarur >= kOpen && game.pointer.leftclick) {
    // Presses count only once the dialog is fully open. From 1, a press on yes makes 2 and exits
    // below, while one anywhere else gives 0 and shuts the dialog.
    quit.owaruka = held_in(game, kYes) ? quit.owaruka + 1 : 0;
  }
  if (quit.owaruka >= 2) game.platform.system.exit();
}

void run_erased_screen(Game& game) {
  draw(game.screen, kBlackScreen, 0, 0);
  print(game.screen, u"しょきかしました\nたっぷすると\nいったんおわります", 10, 10, kLightText);
  if (airbutton(game, kWholeScreen)) game.platform.system.exit();
}

}  // namespace vostrel
