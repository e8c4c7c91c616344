#pragma once

#include "core/game.h"
#include "core/text.h"

// An event is a few pages to read, and then an effect. Those of the tiles have the tile's
// character as their id.
namespace vostrel {

constexpr TextView kEnterEvent = u"saisyo";
constexpr TextView kNoMpEvent = u"MP";
constexpr TextView kGatherEvent = u"hirou";
constexpr TextView kNothingToGatherEvent = u"hiroenai";
constexpr TextView kHolyWaterEvent = u"seisui";
constexpr TextView kAlreadySpreadEvent = u"seisuimakan";

void start_event(Dungeon& dungeon, TextView id);
// One frame of the running event.
void dungeonEvent(Game& game);

}  // namespace vostrel
