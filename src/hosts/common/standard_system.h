#pragma once

#include <random>
#include <string>

#include "platform/platform.h"

namespace vostrel {

// Clocks and chance from the standard library. Only opening an address differs between hosts.
class StandardSystem final : public System {
 public:
  using Opener = void (*)(const char* url);

  explicit StandardSystem(Opener opener) : opener_(opener) {}

  std::int64_t milliseconds() override;
  TimeOfDay local_time() override;
  double random() override;
  void open_url(std::string_view url) override { opener_(std::string(url).c_str()); }
  void exit() override { exited_ = true; }

  bool exited() const { return exited_; }

 private:
  Opener opener_;
  std::mt19937_64 dice_{std::random_device{}()};
  bool exited_ = false;
};

}  // namespace vostrel
