#pragma once

#include <string_view>

#include "core/state/save.h"
#include "platform/store.h"

namespace vostrel {

constexpr std::string_view kStoreName = "vostrelkelmund_save151005";

struct LoadedSave {
  Save save;
  bool mended = false;  // the stored record was not sound as it stood
};

// Takes what is sound from a stored record. Whatever is missing, or would break the game, gets its
// default or the nearest sound value. A value that is merely above its cap is left to the rule
// that caps it. A record that was never started gets a new game.
LoadedSave decode_save(const Record& record);
Record encode_save(const Save& save);

// Whether the record holds a game that was started from the title.
bool is_started(const Record& record);
// The keys of a record that the title and the options change: the volumes and the render quality.
Record settings_of(const Record& record);

// Starts a new game. Settings, best times and the underground are left as they are.
void shokika(Save& save);

// Money and prices beyond either end count as having run over the top.
constexpr Amount cap_money(Amount amount) {
  return amount < 0 || amount > themax ? themax : amount;
}

}  // namespace vostrel
