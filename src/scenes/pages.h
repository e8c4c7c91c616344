#pragma once

#include <optional>
#include <span>

#include "core/game.h"
#include "core/text.h"

// A picture story is a table of pages. `movcnt` is the page that shows, and `movtim` its time.
namespace vostrel {

using SceneStep = void (*)(Game&);

struct Page {
  int panel = 0;                               // its picture; 0 when `animate` draws it all
  int length = 101;                            // in ticks
  TextView caption{};                          // one line, of 26 characters at most
  std::optional<Effect> sound = std::nullopt;  // on its first tick
  SceneStep begin = nullptr;                   // likewise
  SceneStep animate = nullptr;                 // on every tick, over the panel
  int caption_delay = 0;                       // on top of the story's own
  bool lingers = false;  // it runs one tick more, under the first tick of the next page
};

// Draws a panel, from 1 to 31, over the picture area.
void kamisibai(Screen& screen, int panel);

// Plays one tick of a story whose captions appear at page time `caption_from`. The last page is
// never turned: its `begin` leads out of the story.
void play_pages(Game& game, std::span<const Page> pages, int caption_from = 0);

// One tick of a scene that is nothing but pages. Skipping it takes its last page's way out.
void play_picture_story(Game& game, std::span<const Page> pages);

// The world that grew over the moon, among the stars.
void show_new_world(Game& game);

}  // namespace vostrel
