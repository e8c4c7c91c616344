/*
 * Converts between JSON text and the game's Record by walking the nested values in both
 * directions. The trip is not exact: booleans come back as the numbers 1 and 0, and whatever is
 * nested too deeply becomes nothing.
 */
#include "hosts/common/json.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

namespace vostrel {
namespace {

using Json = nlohmann::json;

// Far deeper than any record, and far too shallow to exhaust the stack.
constexpr int kDeepest = 16;

Value from_json(const Json& json, int depth) {
  if (json.is_number()) return {json.get<double>()};
  if (json.is_boolean()) return {json.get<bool>() ? 1.0 : 0.0};
  if (json.is_string()) return {json.get<std::string>()};
  // The outermost object has depth 0, so a list or record at depth 16 is dropped, while plain
  // values there have already been returned above.
  if (json.is_null() || depth == kDeepest) return {};
  if (json.is_array()) {
    List list;
    for (const Json& item : json) list.push_back(from_json(item, depth + 1));
    return {std::move(list)};
  }
  Record record;
  for (const auto& item : json.items()) record[item.key()] = from_json(item.value(), depth + 1);
  return {std::move(record)};
}

struct ToJson {
  Json operator()(std::monostate /*nothing*/) const { return nullptr; }
  Json operator()(const std::string& text) const { return text; }
  Json operator()(double number) const {
    // Whole numbers are written without a fraction, 3.0 as 3. The limit keeps the cast within 64
    // bits; infinity fails it, and NaN fails the first test.
    const bool whole = number == std::trunc(number) && std::abs(number) < 1e15;
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
  }
  Json operator()(const List& list) const {
    Json json = Json::array();
    for (const Value& item : list) json.push_back(std::visit(*this, item.data));
    return json;
  }
  Json operator()(const Record& record) const {
    Json json = Json::object();
    for (const auto& [key, item] : record) json[key] = std::visit(*this, item.data);
    return json;
  }
};

}  // namespace

std::optional<Record> parse_record(std::string_view json) {
  const Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Malformed text gives a discarded value instead of an exception, and that is no object either.
  // Past this line the get cannot fail, as an object at depth 0 yields a Record.
  if (!parsed.is_object()) return std::nullopt;
  return std::get<Record>(from_json(parsed, 0).data);
}

std::string to_json(const Record& record) { return ToJson{}(record).dump() + '\n'; }

}  // namespace vostrel
