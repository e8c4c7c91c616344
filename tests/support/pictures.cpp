/*
 * Reads and writes PNG files as BGRA pixels through libpng's simplified API, keeps decoded sheets
 * until the process ends, and throws libpng's message on failure.
 */
#include "support/pictures.h"

#include <png.h>

#include <map>
#include <mutex>
#include <stdexcept>

namespace vostrel {
namespace {

png_image blank_png() {
  png_image png{};
  // libpng refuses a structure whose version is unset.
  png.version = PNG_IMAGE_VERSION;
  return png;
}

Image load_png(const std::string& path) {
  png_image png = blank_png();
  if (png_image_begin_read_from_file(&png, path.c_str()) != 0) {
    png.format = PNG_FORMAT_BGRA;
    // Widened first, lest the product wrap at 32 bits.
    std::vector<Pixel> pixels(std::size_t{png.width} * png.height);
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) != 0) {
      return {static_cast<int>(png.width), static_cast<int>(png.height), std::move(pixels)};
    }
  }
  throw std::runtime_error(path + ": " + png.message);
}

}  // namespace

const Image& baked_sheet(std::string_view name) {
  static std::map<std::string, Image, std::less<>> sheets;
  static std::mutex mutex;
  // Held during the load too, so threads wanting the same sheet decode it once. Map nodes stay
  // put, so references outlive later insertions.
  const std::lock_guard lock(mutex);
  if (const auto found = sheets.find(name); found != sheets.end()) return found->second;
  return sheets.emplace(name, load_png(ASSET_DIR "/" + std::string(name) + ".png")).first->second;
}

void save_png(const Screen& screen, const std::string& path) {
  png_image png = blank_png();
  png.width = yoko;
  png.height = tate;
  png.format = PNG_FORMAT_BGRA;
  // Stride 0 means rows packed without padding, yoko pixels each.
  if (png_image_write_to_file(&png, path.c_str(), 0, screen.bmp_data.data(), 0, nullptr) == 0) {
    throw std::runtime_error(path + ": " + png.message);
  }
}

}  // namespace vostrel
