#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store.h"

namespace vostrel {

// Nothing unless the text is one whole JSON object.
std::optional<Record> parse_record(std::string_view json);
std::string to_json(const Record& record);

}  // namespace vostrel
