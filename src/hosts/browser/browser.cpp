/*
 * Joins the shared Driver to a web page. Three adapters turn the game's drawing, sound and storage
 * calls into calls on the page, and the exported functions carry the page's events back in. Since
 * the other exports take the Browser that create returns, create has to come first. Pointer events
 * go no further than the Finger, which queues them until advance runs a frame, while the back key
 * and activation reach the driver at once.
 */
#include <emscripten.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "hosts/browser/bridge.h"
#include "hosts/common/driver.h"
#include "hosts/common/standard_system.h"
#include "loop/startup.h"

namespace vostrel {

class Canvas final : public Display {
 public:
  explicit Canvas(const Finger& finger) : finger_(finger) {}

  // The page has fetched every sheet before the first frame, or has said which it could not.
  const Image& load_image(std::string_view name) override {
    // A string_view need not end in a zero, and the page reads C strings, hence the copy.
    const std::string sheet(name);
    const int width = page_sheet_width(sheet.c_str());
    const int height = page_sheet_height(sheet.c_str());
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    // The page forgets the sheet here, so its size has to be asked for beforehand; it also sets
    // how much room the pixels get.
    page_take_sheet(sheet.c_str(), pixels.data());
    return images_.emplace_back(width, height, std::move(pixels));
  }
  void set_quality(Quality quality) override { page_set_smooth(quality == Quality::kHigh); }
  void keep_awake() override { page_keep_awake(); }
  Position pointer() override { return finger_.position(); }

 private:
  const Finger& finger_;
  // A deque, because growing at its end leaves the references that load_image has handed out
  // valid, which a vector would not.
  std::deque<Image> images_;
};

class WebAudio final : public Audio {
 public:
  void select_ambient_mode() override { page_select_ambient_mode(); }
  SoundId load_effect(std::string_view name) override {
    return page_load_sound(std::string(name).c_str());
  }
  SoundId load_music(std::string_view name) override { return load_effect(name); }
  void play_effect(SoundId effect, double volume) override { page_play_effect(effect, volume); }
  void set_effect_volume(double volume) override { page_set_effect_volume(volume); }
  void stop_effect() override { page_stop_effect(); }
  void play_music(SoundId sound, Repeat repeat) override {
    page_play_music(sound, repeat == Repeat::kLoop);
  }
  void set_music_volume(double volume) override { page_set_music_volume(volume); }
  void stop_music() override { page_stop_music(); }
};

class LocalStorage final : public Shelf {
 public:
  Entry read(const std::string& name) override {
    bool denied = false;
    // The page hands over ownership of the text, and free is called on it once the entry has its
    // own copy.
    const std::unique_ptr<char, void (*)(void*)> text(page_storage_read(name.c_str(), &denied),
                                                      std::free);
    // Null alone means that nothing is stored under the name. Null with `denied` becomes an entry
    // that exists without text, on which JsonStore locks itself instead of starting a fresh
    // record.
    return text ? Entry{true, text.get()} : Entry{denied, std::nullopt};
  }
  bool write(const std::string& name, const std::string& text) override {
    return page_storage_write(name.c_str(), text.c_str());
  }
  void remove(const std::string& name) override { page_storage_remove(name.c_str()); }
};

// The order of the members matters: canvas and driver keep references to those above them, which
// must be built earlier and destroyed later.
struct Browser {
  Finger finger;
  Canvas canvas{finger};
  WebAudio audio;
  LocalStorage storage;
  StandardSystem system{page_open_url};
  Driver driver{canvas, audio, storage, system, finger};
};

// What the page calls. Points and sizes are in the device's own pixels.
extern "C" {

// Tells the page what to fetch before the first frame. The result lives as long as the page.
EMSCRIPTEN_KEEPALIVE Browser* create() {
  // The temporary string is gone after the statement, so the page has to read the name during the
  // call.
  for (const auto name : kSheetNames) page_expect_sheet(std::string(name).c_str());
  for (const auto name : kEffectNames) page_expect_effect(std::string(name).c_str());
  return new Browser;
}

EMSCRIPTEN_KEEPALIVE void advance(Browser& browser, double now) {
  // The page may call at any rate; between due frames the driver returns false and the last
  // picture stays up.
  if (browser.driver.advance(now)) page_show_picture(browser.driver.game().screen.bmp_data.data());
}

EMSCRIPTEN_KEEPALIVE void resize(Browser& browser, int width, int height) {
  const View view = fit_view({width, height});
  // The finger and the page get the same view, so that a touch is mapped through the rectangle
  // where the picture is really shown.
  browser.finger.set_view(view);
  page_place_picture(view.left, view.top, view.picture.width, view.picture.height);
}

EMSCRIPTEN_KEEPALIVE void press(Browser& browser, int id, double x, double y) {
  browser.finger.press(id, {x, y});
}
EMSCRIPTEN_KEEPALIVE void drag(Browser& browser, int id, double x, double y) {
  browser.finger.move(id, {x, y});
}
EMSCRIPTEN_KEEPALIVE void release(Browser& browser, int id, double x, double y) {
  browser.finger.release(id, {x, y});
}
EMSCRIPTEN_KEEPALIVE void cancel(Browser& browser, int id) { browser.finger.cancel(id); }
EMSCRIPTEN_KEEPALIVE void press_back(Browser& browser) { browser.driver.press_back(); }
EMSCRIPTEN_KEEPALIVE void activate(Browser& browser) { browser.driver.activate(); }
EMSCRIPTEN_KEEPALIVE void deactivate(Browser& browser) { browser.driver.deactivate(); }
EMSCRIPTEN_KEEPALIVE void keep_changes(Browser& browser) { browser.driver.keep_changes(); }
EMSCRIPTEN_KEEPALIVE bool started(Browser& browser) { return has_started(browser.driver.game()); }
EMSCRIPTEN_KEEPALIVE bool exited(Browser& browser) { return browser.system.exited(); }
}

}  // namespace vostrel
