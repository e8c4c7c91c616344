// How fast the game draws, as ratios to yardsticks that are measured in the same run.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "battle/enemy_kinds.h"
#include "battle/spawn.h"
#include "core/draw.h"
#include "core/numbers.h"
#include "core/transition.h"
#include "support/headless.h"

namespace vostrel {
namespace {

struct Sprite {
  Cell cell;
  int x;
  int y;
};

using Sprites = std::vector<Sprite>;

Sprites full_screen() { return {{{buf_gamen, 0, 0, yoko, tate}, 0, 0}}; }

Sprites crowd() {
  Sprites sprites;
  for (int i = 0; i < 256; ++i) {
    // Starting at teki_ankou passes over the empty first row of kEnemyKinds, whose 0 frames would
    // make i % kind.frames a division by zero. The kinds must share one sheet, because both
    // benchmarks take the sheet from the first sprite alone.
    const EnemyKindRow& kind = kEnemyKinds[teki_ankou + i % teki_nekoseijin];
    // The remainders scatter the pictures but keep x below yoko - chip and y below tate - chip, so
    // a picture of chip by chip is never clipped.
    sprites.push_back(
        {kind.tekigazopos.frame(i % kind.frames), i * 37 % (yoko - chip), i * 53 % (tate - chip)});
  }
  return sprites;
}

void with_gcopy(benchmark::State& state, const Sprites& sprites) {
  Screen screen;
  const Sheet sheet = sprites[0].cell.sheet;
  screen.sheets[sheet] = &baked_sheet(kSheetNames[sheet]);
  while (state.KeepRunning()) {
    for (const auto& [cell, x, y] : sprites) draw(screen, cell, x, y);
    // Makes the pixels count as used, or the compiler could drop drawing that nothing reads.
    benchmark::DoNotOptimize(screen.bmp_data.data());
  }
}

// PIXMAN_OP_OVER expects colours already multiplied by alpha. A channel of 200 under alpha 128
// becomes 200 * 128 / 255 = 100, and alpha itself stays. Copying from row(0) to row(height) relies
// on the rows lying end to end in memory.
std::vector<Pixel> premultiplied(const Image& image) {
  std::vector<Pixel> pixels(image.row(0), image.row(image.height()));
  for (Pixel& pixel : pixels) {
    const Pixel alpha = pixel >> 24;
    const auto scaled = [&](int shift) { return (pixel >> shift & 255) * alpha / 255 << shift; };
    pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
  }
  return pixels;
}

// Wraps the pixels without copying them, so the vector must outlive the view and must not
// reallocate. The stride is in bytes, hence width * 4.
auto pixman_view(std::vector<Pixel>& pixels, int width, int height) {
  return std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>(
      pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels.data(), width * 4),
      pixman_image_unref);
}

void with_pixman(benchmark::State& state, const Sprites& sprites) {
  const Image& image = baked_sheet(kSheetNames[sprites[0].cell.sheet]);
  std::vector<Pixel> pixels = premultiplied(image);
  Screen screen;
  const auto source = pixman_view(pixels, image.width(), image.height());
  const auto target = pixman_view(screen.bmp_data, yoko, tate);
  while (state.KeepRunning()) {
    for (const auto& [cell, x, y] : sprites) {
      pixman_image_composite32(PIXMAN_OP_OVER, source.get(), nullptr, target.get(), cell.x, cell.y,
                               0, 0, x, y, cell.w, cell.h);
    }
  }
}

// The yardstick for whole frames: a ratio of 3 means that a frame costs as much as three plain
// copies of the screen.
void copy_screen(benchmark::State& state) {
  const Screen from;
  Screen to;
  while (state.KeepRunning()) {
    std::memcpy(to.bmp_data.data(), from.bmp_data.data(), sizeof(Pixel) * yoko * tate);
    benchmark::DoNotOptimize(to.bmp_data.data());
  }
}

void start_unbeatable(Headless& host) {
  Save save = started_save();
  save.jhpmax = 99999;
  host.start_at_home(save);
}

// The mean over the stage's first half minute, with a rabbit that shoots but kills nothing.
void battle_frame(benchmark::State& state) {
  Headless host;
  Game& game = host.game();
  start_unbeatable(host);
  game.screen.watcher = nullptr;
  for (int frame = 0; state.KeepRunning(); ++frame) {
    // Frame 0 comes here too, so the stage is in place before the first step. Emptying both pools
    // keeps one round's leftovers from adding to the next.
    if (frame % 900 == 0) {
      game.teki = {};
      game.tama = {};
      game.rabbit.jhp = game.s.jhpmax;
      game.rabbit.jya = 10;
      host.jump_to_stage(30);
      continue;
    }
    // A cycle of ten frames: press, drag 60 down a frame later, hold, let go on the ninth. As 900
    // is a multiple of ten, a restart falls on a frame without input and swallows none.
    if (frame % 10 == 1) host.press(160, 400);
    if (frame % 10 == 2) host.move(160, 460);
    if (frame % 10 == 9) host.release();
    host.step();
  }
}

void wait_for_beams(Headless& host) {
  constexpr Cell kBeam{buf_boss, 992, 672, 32, 64};
  host.jump_to_stage(46);
  host.step(60);
  host.game().teki[0].t_hp = 0;  // on to the form that has them
  host.step_until([&] { return host.reader.shows(kBeam); });
  host.step(60);  // wide, and swung down across the field
}

void fill_pools(Game& game) {
  constexpr std::array kShots{kind_tama,     kind_hanetama, kind_missle,
                              kind_kaminari, kind_ya,       kind_hiryo};
  constexpr std::array kEffects{kind_baku, kind_kemuri, kind_hit, kind_laserkemuri};
  for (int i = 0; i < tama_kazu; ++i) {
    const int x = 24 + rnd(game, 272);
    const int y = 24 + rnd(game, 240);
    callteki(game, i % 2 == 0 ? teki_sakana : teki_ufo, x, y, 0, i, 1);
    calltama(game, kShots[i % kShots.size()], y, x, 0, i, 1);
    callefe(game, kEffects[i % kEffects.size()], x, y);
  }
}

// The one frame is played over and over.
void worst_frame(benchmark::State& state) {
  Headless host;
  Game& game = host.game();
  start_unbeatable(host);
  wait_for_beams(host);
  fill_pools(game);
  trans_whole_screen(game, phase_menu_init);
  game.transition.transani = 3;
  game.screen.watcher = nullptr;
  // A tuple of references beside one of copies: assigning before to changing writes all five parts
  // back into the game, so each step starts from the same crowd. What lies outside the five runs
  // on.
  auto changing = std::tie(game.teki, game.tama, game.efe, game.transition, game.rabbit);
  const auto before = std::tuple(game.teki, game.tama, game.efe, game.transition, game.rabbit);
  while (state.KeepRunning()) {
    changing = before;
    host.step();
  }
  host.save_frame("worst");
}

BENCHMARK_CAPTURE(with_gcopy, screen, full_screen());
BENCHMARK_CAPTURE(with_pixman, screen, full_screen());
BENCHMARK_CAPTURE(with_gcopy, sprites, crowd());
BENCHMARK_CAPTURE(with_pixman, sprites, crowd());
BENCHMARK(copy_screen);
BENCHMARK(battle_frame);
BENCHMARK(worst_frame);

// The last two must match the registered names, which are function/case for the captures. A name
// that does not match gives no error; its ratio is just not printed.
constexpr struct {
  const char* name;
  const char* measured;
  const char* yardstick;
} kRatios[] = {
    {"gcopy_screen", "with_gcopy/screen", "with_pixman/screen"},
    {"gcopy_sprites", "with_gcopy/sprites", "with_pixman/sprites"},
    {"battle_frame", "battle_frame", "copy_screen"},
    {"worst_frame", "worst_frame", "copy_screen"},
};

// Ends the usual table with the ratios. Of repeated runs the median counts: it is reported last.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With three repetitions the single runs overwrite one another in times_, the mean and the
      // deviation are dropped here, and the median stays.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      ConsoleReporter::ReportRuns({run});
    }
  }

  // A filter on the command line can leave out either half of a pair. Such a ratio is skipped, as
  // operator[] would insert a zero for the missing time.
  void Finalize() override {
    for (const auto& [name, measured, yardstick] : kRatios) {
      if (times_.contains(measured) && times_.contains(yardstick)) {
        std::printf("%s %.2f\n", name, times_[measured] / times_[yardstick]);
      }
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace
}  // namespace vostrel

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  vostrel::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
}
