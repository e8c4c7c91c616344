#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace vostrel {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Throws what could not be done, with SDL's reason.
[[noreturn]] inline void fail(const std::string& action) {
  throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
}

// Takes charge of what an SDL function made, or fails if it made nothing.
template <typename T>
Owned<T> own(T* made, void (*destroy)(T*), const std::string& action) {
  if (made == nullptr) fail(action);
  return {made, destroy};
}

}  // namespace vostrel
