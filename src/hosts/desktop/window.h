#pragma once

#include <deque>
#include <filesystem>

#include "core/state/screen.h"
#include "hosts/common/finger.h"
#include "hosts/desktop/sdl.h"

namespace vostrel {

// A resizable window that shows the picture centred on black.
class Window final : public Display {
 public:
  Window(std::filesystem::path assets, Finger& finger);

  const Image& load_image(std::string_view name) override;
  void set_quality(Quality quality) override;
  void keep_awake() override { SDL_DisableScreenSaver(); }
  Position pointer() override { return finger_.position(); }

  // Fits the picture to the window's present size, and tells the finger where it lies.
  void fit();
  void show(const Screen& screen);
  // The middle of the pixel that the mouse is on. A dense display has more pixels than the mouse.
  Position surface_point(int mouse_x, int mouse_y) const;

 private:
  Owned<SDL_Surface> read_picture(std::string_view name) const;

  std::filesystem::path assets_;
  Finger& finger_;
  Owned<SDL_Window> window_;
  Owned<SDL_Renderer> renderer_;
  Owned<SDL_Texture> texture_;
  std::deque<Image> images_;
};

}  // namespace vostrel
