#pragma once

#include "core/text.h"

namespace vostrel {

// What the machine has to say about a BowKind, in two lines.
TextView yumikaisetu(int kind);
// The encyclopedia's entry on an EnemyKind, in one paragraph.
TextView zukansetumeilist(int kind);

}  // namespace vostrel
