#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "hosts/common/driver.h"
#include "hosts/common/standard_system.h"
#include "hosts/desktop/file_shelf.h"
#include "hosts/desktop/sdl.h"
#include "hosts/desktop/speaker.h"
#include "hosts/desktop/window.h"

namespace vostrel {
namespace {

constexpr int kMouse = 0;  // the only finger there is: SDL makes a touch screen's first the mouse

// Found from the program's own place, whether that is an installation or the build folder.
std::filesystem::path find_assets() {
  const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
  if (!base) fail("find the program's folder");
  const std::filesystem::path program_folder = base.get();
  const auto installed = (program_folder / INSTALLED_ASSETS).lexically_normal();
  const auto built = (program_folder / BUILT_ASSETS).lexically_normal();
  return exists(installed) || !exists(built) ? installed : built;
}

// SDL hands the address to the system's opener as one argument, with no shell between.
void open_in_browser(const char* url) {
  if (SDL_OpenURL(url) == 0) return;
  std::fprintf(stderr, "vostrelkelmund: cannot open %s: %s\n", url, SDL_GetError());
}

void start_sdl() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Vostrelkelmund");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");  // leaving the window is a release
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("open the display");
  // With no display SDL falls back on an invisible one, and the game would seem to hang.
  const bool invisible = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
  if (invisible && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
    throw std::runtime_error("there is no display to open a window on");
  }
  SDL_StopTextInput();  // or an input method could swallow Escape
}

class Desktop {
 public:
  explicit Desktop(const std::filesystem::path& assets)
      : window_(assets, finger_), speaker_(assets) {}

  void run() {
    while (!system_.exited()) {
      SDL_Delay(static_cast<Uint32>(std::ceil(driver_.time_to_next_frame(now()))));
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
      if (driver_.advance(now())) window_.show(driver_.game().screen);
    }
    driver_.keep_changes();
  }

 private:
  double now() { return static_cast<double>(system_.milliseconds()); }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT: system_.exit(); break;  // the window was closed, or SIGTERM or SIGINT came
      case SDL_WINDOWEVENT: handle(event.window); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handle(event.button); break;
      case SDL_MOUSEMOTION:
        finger_.move(kMouse, window_.surface_point(event.motion.x, event.motion.y));
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) driver_.press_back();
        break;
      default: break;
    }
  }

  void handle(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Position point = window_.surface_point(event.x, event.y);
    if (event.state == SDL_PRESSED) {
      finger_.press(kMouse, point);
    } else {
      finger_.release(kMouse, point);
    }
  }

  void handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: window_.fit(); break;
      case SDL_WINDOWEVENT_LEAVE: finger_.let_go(); break;
      case SDL_WINDOWEVENT_FOCUS_LOST: driver_.deactivate(); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: driver_.activate(); break;
      default: break;
    }
  }

  Finger finger_;
  Window window_;
  Speaker speaker_;
  FileShelf shelf_{data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))};
  StandardSystem system_{open_in_browser};
  Driver driver_{window_, speaker_, shelf_, system_, finger_};
};

}  // namespace
}  // namespace vostrel

int main() {
  int status = EXIT_SUCCESS;
  try {
    vostrel::start_sdl();
    vostrel::Desktop(vostrel::find_assets()).run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vostrelkelmund: %s\n", error.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Vostrelkelmund", error.what(), nullptr);
    status = EXIT_FAILURE;
  }
  SDL_Quit();
  return status;
}
