#include "loop/startup.h"

#include "core/save_record.h"
#include "core/sound.h"
#include "dungeon/dungeon.h"

namespace vostrel {
namespace {

void load_sheets(Game& game, int first, int last) {
  for (int i = first; i <= last; ++i) {
    game.screen.sheets[i] = &game.platform.display.load_image(kSheetNames[i]);
  }
}

void open_record(Game& game) {
  const LoadedSave loaded = decode_save(game.platform.store.open(kStoreName));
  if (loaded.mended) game.platform.store.set_damaged_record_aside();
  game.s = loaded.save;
}

void wake_platform(Game& game) {
  game.platform.audio.select_ambient_mode();
  game.platform.display.keep_awake();
  open_record(game);
  game.platform.display.set_quality(game.s.qua);
  load_sheets(game, buf_font12, buf_font12w2);
  load_sounds(game);
  tra(game);
}

void finish(Game& game) {
  load_sheets(game, nih, buf_special);
  tra(game);
  game.platform.store.track([&game] { return encode_save(game.s); });
  game.status.jexphyouji = game.s.jexp;
  game.status.jkanehyouji = cap_money(game.s.jkane);
  game.status.maejhp = game.rabbit.jhp = game.s.jhpmax;
}

}  // namespace

// The tables are constants and the state structs carry their own starting values, which leaves
// most steps with nothing to do but give the display a frame to settle.
void run_startup_step(Game& game) {
  const int step = ++game.startup_step;
  if (step == 1) wake_platform(game);
  if (step == 13) build_dungeon(game);
  if (step == kStartupSteps) finish(game);
}

}  // namespace vostrel
