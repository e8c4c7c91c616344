/*
 * Opens the window and draws the game's picture into it through one streaming texture, which the
 * renderer scales. fit stores the picture's place in the finger's view, and show and surface_point
 * read it from there, so fit must run after a change of size. Loaded images are kept as long as
 * the window object lives.
 */
#include "hosts/desktop/window.h"

#include <SDL_image.h>

#include <utility>

namespace vostrel {
namespace {

// The window's frame cannot be measured before there is a window.
constexpr int kTitleBarHeight = 40;

SDL_Window* create_window() {
  SDL_Rect room{};
  SDL_GetDisplayUsableBounds(0, &room);
  const Size size = largest_whole_multiple({room.w, room.h - kTitleBarHeight});
  return SDL_CreateWindow("Vostrelkelmund", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

// The renderer needs the window, and the texture needs the renderer. The members are declared in
// that order, and so are destroyed in reverse.
Window::Window(std::filesystem::path assets, Finger& finger)
    : assets_(std::move(assets)),
      finger_(finger),
      window_(own(create_window(), SDL_DestroyWindow, "open a window")),
      renderer_(
          own(SDL_CreateRenderer(window_.get(), -1, 0), SDL_DestroyRenderer, "draw in the window")),
      texture_(own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, yoko, tate),
                   SDL_DestroyTexture, "make the picture")) {
  SDL_SetWindowIcon(window_.get(), read_picture("Icon").get());
  fit();
}

Owned<SDL_Surface> Window::read_picture(std::string_view name) const {
  const std::string path = (assets_ / name).string() + ".png";
  const auto file = own(IMG_Load(path.c_str()), SDL_FreeSurface, "load " + path);
  // One fixed 32-bit layout, whatever the file holds, lets load_image copy the pixels straight
  // into Pixel values.
  return own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface,
             "load " + path);
}

const Image& Window::load_image(std::string_view name) {
  const auto picture = read_picture(name);
  const auto* first = static_cast<const Pixel*>(picture->pixels);
  const auto* end = first + std::ptrdiff_t{picture->w} * picture->h;  // 32-bit rows have no padding
  // A deque does not move its elements when it grows at the end, so references handed out earlier
  // stay valid.
  return images_.emplace_back(picture->w, picture->h, std::vector<Pixel>(first, end));
}

void Window::set_quality(Quality quality) {
  SDL_SetTextureScaleMode(texture_.get(),
                          quality == Quality::kHigh ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void Window::fit() {
  Size surface;
  SDL_GetRendererOutputSize(renderer_.get(), &surface.width, &surface.height);
  finger_.set_view(fit_view(surface));
}

void Window::show(const Screen& screen) {
  const View& view = finger_.view();
  const SDL_Rect place{view.left, view.top, view.picture.width, view.picture.height};
  SDL_UpdateTexture(texture_.get(), nullptr, screen.bmp_data.data(), yoko * sizeof(Pixel));
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  // Blackens the borders that the picture leaves free, which would otherwise hold undefined
  // contents after a present.
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &place);
  SDL_RenderPresent(renderer_.get());
}

Position Window::surface_point(int mouse_x, int mouse_y) const {
  Size window;
  SDL_GetWindowSize(window_.get(), &window.width, &window.height);
  const Size surface = finger_.view().surface;
  // With a window 400 wide and a surface 800 wide, mouse column 100 gives 100.5 * 800 / 400 = 201.
  return {(mouse_x + 0.5) * surface.width / window.width,
          (mouse_y + 0.5) * surface.height / window.height};
}

}  // namespace vostrel
