/*
 * Keeps the game's record on a Shelf and guards what is already there. Opening falls back from a
 * damaged record to the previous one; writing first copies damaged text aside, then the last good
 * text to the previous name, and only then replaces the record. After track has supplied a way to
 * get the current record, flush writes it unconditionally and keep_changes only when it differs.
 */
#include "hosts/common/json_store.h"

#include <cstdio>
#include <utility>

#include "core/save_record.h"
#include "hosts/common/json.h"

namespace vostrel {
namespace {

constexpr const char* kPrevious = ".previous";
constexpr int kMostCopies = 999;  // on a shelf that cannot be read, every name seems to be taken

void report(const std::string& file, const char* what) {
  std::fprintf(stderr, "vostrelkelmund: %s %s\n", file.c_str(), what);
}

}  // namespace

Record JsonStore::open(std::string_view name) {
  name_ = name;
  const Shelf::Entry latest = shelf_.read(file());
  if (!latest.exists) return {};

  good_text_ = latest.text;
  std::optional<Record> record = parse_record(good_text_.value_or(""));
  if (!record) {
    // The entry exists but has no text, so it may well be a good record; from here on write
    // refuses.
    locked_ = !latest.text;
    report(file(), locked_ ? "cannot be opened; progress will not be saved" : "is not a record");
    damaged_text_ = latest.text;
    save_damaged_text();
    good_text_ = shelf_.read(file(kPrevious)).text;
    record = parse_record(good_text_.value_or(""));
    if (record) report(file(kPrevious), "is used in its place");
  }
  // Neither text parsed, so neither may be copied to the previous name by a later write.
  if (!record) good_text_.reset();
  opened_ = record.value_or(Record{});
  started_ = is_started(opened_);
  return opened_;
}

void JsonStore::set_damaged_record_aside() {
  if (!save_damaged_text()) return;
  report(file(), "had to be mended");
  // Moving the text out of good_text_ also keeps the next write from storing it as the previous
  // good record.
  damaged_text_ = std::exchange(good_text_, std::nullopt);
  save_damaged_text();
}

// True once no damaged record is in danger of being overwritten.
bool JsonStore::save_damaged_text() {
  for (int n = 1; damaged_text_ && n <= kMostCopies; ++n) {
    const std::string copy = file(".damaged-" + std::to_string(n));
    const Shelf::Entry taken = shelf_.read(copy);
    // A copy with the same text will do, so opening the same damaged record twice makes one copy.
    // If copy 1 holds something else and 2 is free, 2 is written.
    if (taken.exists && taken.text != damaged_text_) continue;
    if (!taken.exists && !shelf_.write(copy, *damaged_text_)) return false;
    damaged_text_.reset();
  }
  return !damaged_text_;
}

void JsonStore::track(std::function<Record()> current) {
  current_ = std::move(current);
  unchanged_ = current_();
}

void JsonStore::flush() {
  if (!current_) return;
  Record now = current_();
  if (write(now, now)) unchanged_ = std::move(now);
}

void JsonStore::keep_changes() {
  if (!current_) return;
  Record now = current_();
  if (now == unchanged_) return;
  if (write(now, started_ ? now : settings_of(now))) unchanged_ = std::move(now);
}

// Writes what is kept, with the keys of the opened record that the game does not know.
bool JsonStore::write(const Record& now, Record kept) {
  if (locked_ || !save_damaged_text()) return false;
  for (const auto& entry : opened_) {
    // Tests `now` and not `kept`: a key held back because only settings are kept must not return
    // with its old value.
    if (!now.contains(entry.first)) kept.insert(entry);
  }
  std::string text = to_json(kept);
  // Unchanged text is not copied, or the previous record would become a mere duplicate of the
  // present one.
  if (good_text_ && good_text_ != text) shelf_.write(file(kPrevious), *good_text_);
  if (!shelf_.write(file(), text)) return false;
  good_text_ = std::move(text);
  started_ = is_started(kept);
  return true;
}

void JsonStore::clear() {
  // Without a source, flush and keep_changes do nothing until track is called again, so the
  // removed record is not written back.
  current_ = nullptr;
  started_ = false;
  shelf_.remove(file(kPrevious));
  shelf_.remove(file());
}

}  // namespace vostrel
