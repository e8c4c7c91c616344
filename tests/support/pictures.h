#pragma once

#include <string>
#include <string_view>

#include "core/state/screen.h"

namespace vostrel {

// A baked sheet, read once for all the games of a process. Throws if it cannot be read.
const Image& baked_sheet(std::string_view name);
void save_png(const Screen& screen, const std::string& path);

}  // namespace vostrel
