#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vostrel {

struct Value;
using List = std::vector<Value>;
using Record = std::map<std::string, Value>;

// What a store can keep under a key: nothing, a number, a UTF-8 text, or more values.
struct Value {
  std::variant<std::monostate, double, std::string, List, Record> data;

  bool operator==(const Value&) const = default;
};

// A persistent key-value store. It reports its own failures; the game plays on regardless.
class Store {
 public:
  virtual ~Store() = default;

  // What was last written under this name; empty when there is nothing.
  virtual Record open(std::string_view name) = 0;
  // Says that the opened record had to be mended, so that the store can set the original aside.
  virtual void set_damaged_record_aside() = 0;
  // From now on `current` tells what the record holds, whenever the store wants to write it.
  virtual void track(std::function<Record()> current) = 0;
  // Writes the tracked record now.
  virtual void flush() = 0;
  // Removes every key, and tracks nothing any more.
  virtual void clear() = 0;
};

}  // namespace vostrel
