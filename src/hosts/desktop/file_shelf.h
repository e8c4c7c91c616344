#pragma once

#include <filesystem>
#include <utility>

#include "hosts/common/json_store.h"

namespace vostrel {

// The game's folder by the XDG rules, from the values of XDG_DATA_HOME and HOME, which may be null.
// Empty when neither is an absolute path.
std::filesystem::path data_folder(const char* xdg_data_home, const char* home);

// Texts as files in a folder, which is made at the first write.
class FileShelf final : public Shelf {
 public:
  explicit FileShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Entry read(const std::string& name) override;
  bool write(const std::string& name, const std::string& text) override;
  void remove(const std::string& name) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace vostrel
