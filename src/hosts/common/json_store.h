#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/store.h"

namespace vostrel {

// Where a host keeps named texts: files, or a browser's local storage. It reports its own failures.
class Shelf {
 public:
  // What lies under a name.
  struct Entry {
    bool exists = false;
    std::optional<std::string> text;  // nothing if it could not be read
  };

  virtual ~Shelf() = default;

  virtual Entry read(const std::string& name) = 0;
  // All or nothing: when this fails, or is cut short, what was there before is still there.
  virtual bool write(const std::string& name, const std::string& text) = 0;
  virtual void remove(const std::string& name) = 0;
};

// The record as one JSON object in <name>.json. The good record before it is kept in
// <name>.previous.json, and each damaged one in <name>.damaged-<n>.json.
class JsonStore final : public Store {
 public:
  explicit JsonStore(Shelf& shelf) : shelf_(shelf) {}

  Record open(std::string_view name) override;
  void set_damaged_record_aside() override;
  void track(std::function<Record()> current) override;
  void flush() override;
  void clear() override;

  // For the host, when the application ends or may be ended: writes the record if it has changed.
  // Until a started game has been written, only the settings are kept, so that a first start left
  // during the opening plays it again.
  void keep_changes();

 private:
  std::string file(const std::string& tag = "") const { return name_ + tag + ".json"; }
  bool save_damaged_text();
  bool write(const Record& now, Record kept);

  Shelf& shelf_;
  std::string name_;
  std::function<Record()> current_;
  Record opened_;     // as it was found; keys that the game does not know are carried along
  Record unchanged_;  // the tracked record when it was last known to need no writing
  std::optional<std::string> good_text_;     // of the sound record last read or written
  std::optional<std::string> damaged_text_;  // of a damaged one that has yet to be copied aside
  bool locked_ = false;   // there is a record that could not be read, so it must not be replaced
  bool started_ = false;  // the record on the shelf holds a started game
};

}  // namespace vostrel
