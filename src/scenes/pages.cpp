/*
 * Runs a story from a table of pages, keeping its place in the scene's movcnt and movtim. A page
 * fires its sound and its begin on tick 0, then draws panel, animation and caption in that order.
 * play_pages leaves movtim as it is for the tick shown, so its caller has to advance it
 * afterwards, once a tick.
 */
#include "scenes/pages.h"

#include "core/draw.h"
#include "core/sound.h"
#include "scenes/buttons.h"
#include "scenes/caption.h"
#include "scenes/pictures.h"

namespace vostrel {
namespace {

constexpr Cell kPanels{buf_movie, 640, 64, 320, 240};  // in columns of four

void show(Game& game, const Page& page, int caption_from) {
  // Copied first, because a begin may start another section and reset movtim.
  const int time = game.scene.movtim;
  if (time == 0 && page.sound) play(game, *page.sound);
  if (time == 0 && page.begin != nullptr) page.begin(game);
  if (page.panel != 0) kamisibai(game.screen, page.panel);
  if (page.animate != nullptr) page.animate(game);
  if (!page.caption.empty() && time >= caption_from + page.caption_delay) {
    manmes(game, page.caption);
  }
}

}  // namespace

void kamisibai(Screen& screen, int panel) {
  // Panel 14, for example, is in column 14 / 4 = 3, row 14 % 4 = 2.
  draw(screen, kPanels.at(panel / 4, panel % 4), 0, movoffy);
}

void play_pages(Game& game, std::span<const Page> pages, int caption_from) {
  Scene& scene = game.scene;
  const Page& page = pages[scene.movcnt];
  // A page of length 101 shows ticks 0 to 100; at 101 the next page takes over within the same
  // tick.
  if (scene.movtim >= page.length && &page != &pages.back()) {
    if (page.lingers) show(game, page, caption_from);
    ++scene.movcnt;
    scene.movtim = 0;
  }
  show(game, pages[scene.movcnt], caption_from);
}

void play_picture_story(Game& game, std::span<const Page> pages) {
  draw(game.screen, kBlackScreen, 0, 0);
  play_pages(game, pages);
  ++game.scene.movtim;
  manmesdasi(game);
  if (skip_button(game)) pages.back().begin(game);
}

void show_new_world(Game& game) {
  draw(game.screen, kStars, 0, movoffy);
  draw(game.screen, kNewWorld, 112, 168);
}

}  // namespace vostrel
