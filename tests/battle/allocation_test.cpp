// The actor passes and the drawing primitives run every frame, so they must not touch the heap.
// This binary's operator new counts what it is asked for while a test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "battle/effects.h"
#include "battle/projectiles.h"
#include "battle/spawn.h"
#include "core/draw.h"
#include "core/text.h"
#include "enemies/enemies.h"
#include "support/headless.h"

namespace {

bool counting = false;
long allocations = 0;

}  // namespace

// GCC sees the standard library's calls of operator new and operator delete inline, and takes the
// free in our own delete for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  if (counting) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t& /*unused*/) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace vostrel {
namespace {

// How many times the heap is asked for memory while `work` runs.
template <class Work>
long allocations_in(Work work) {
  allocations = 0;
  counting = true;
  work();
  counting = false;
  return allocations;
}

class Allocation : public testing::Test {
 protected:
  Allocation() {
    host.start_at_home();
    host.jump_to_stage(39);  // the boss rush: every enemy is too tough to fall while we watch
    game.screen.watcher = nullptr;
  }

  // One of every projectile and effect, and an arrow of every special move, among enemies of
  // many kinds.
  void crowd() {
    game.teki = {};
    game.tama = {};
    game.efe = {};
    for (int kind = teki_ankou; kind <= teki_boss_king; kind += 5) {
      callteki(game, static_cast<EnemyKind>(kind), 40 + 7 * kind, 60 + 3 * kind, 0, 0.5, 2);
    }
    for (int kind = kind_ya; kind <= kind_jimegeki; ++kind) {
      calltama(game, static_cast<ProjectileKind>(kind), 150, 200, 0, -1.2, 6, 5);
    }
    for (const int move : {1, 2, 3, 4, -1}) {
      Actor& arrow = *std::find(game.tama.begin(), game.tama.end(), Actor{});
      calltama(game, kind_ya, 100 + 20 * move, 250, 0, -1.3, 25, 12);
      arrow.t_hissatu = move;
      arrow.t_hane = 2;
      arrow.t_kantu = 1;
      arrow.t_tage = -1;
    }
    for (int kind = kind_mizu; kind <= kind_clickhamon; ++kind) {
      callefe(game, static_cast<EffectKind>(kind), 120, 200, -2, 0.7, 3);
    }
    callnum(game, 123, 200, 200);
    callbody(game, {buf_boss, 0, 0, 96, 96}, 160, 100, 3, -4, 1, 30);
    game.marks.scopetim = 60;
  }

  void run_passes(int frames) {
    for (int i = 0; i < frames; ++i) {
      game.sound.stcount = 0;
      tekidisp(game);
      tamadisp(game);
      efedisp(game);
    }
  }

  Headless host;
  Game& game = host.game();
};

TEST_F(Allocation, TheActorPassesTakeNoMemory) {
  // A first round makes the test host note each sound's name once.
  crowd();
  run_passes(120);
  for (int round = 0; round < 3; ++round) {
    const long taken = allocations_in([&] {
      crowd();
      run_passes(120);
    });
    EXPECT_EQ(taken, 0) << "round " << round;
  }
}

TEST_F(Allocation, TheDrawingPrimitivesTakeNoMemory) {
  Screen& screen = game.screen;
  const Cell cell{buf_tama, 0, 0, 32, 32};
  const DigitStrip strip{{buf_tama, 320, 352, 10, 16}, 16, 8};
  const long taken = allocations_in([&] {
    for (int i = 0; i < 50; ++i) {
      draw(screen, cell, 10.5 + i, 20, i % 2 == 0 ? 1 : -1);
      draw_turned(screen, cell, 160, 200, 0.1 * i, 1.5, -0.5);
      draw_scaled(screen, cell, 100, 100, 2);
      boxf(screen, 0x80FF0000, 0, 0, 64.5, 48);
      line(screen, 0xFF00FF00, 0, 0, 319, 10 * i);
      draw_digits(screen, strip, 1234567, 7, 10, 300);
      print(screen, u"すてーじ 1\nぐっどらっく", 124, 153, kBoxedText);
      pos(screen, 2, 80);
      wakumes(screen, u"じかん 12.30");
      mes(screen, u"きろく 1.00");
    }
  });
  EXPECT_EQ(taken, 0);
}

}  // namespace
}  // namespace vostrel
