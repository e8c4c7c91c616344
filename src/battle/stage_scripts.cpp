#include "battle/stage_scripts.h"

namespace vostrel {

std::span<const ScriptRow> sheet(int) { return {}; }

}  // namespace vostrel
