#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/effects.h"
#include "battle/projectiles.h"
#include "battle/spawn.h"
#include "support/headless.h"

namespace vostrel {

// A field on which only projectiles and effects move, so that enemies stand still to be shot at.
class Field : public testing::Test {
 protected:
  Field() { host.start(); }

  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      host.reader.begin_frame();
      game.sound.stcount = 0;
      tamadisp(game);
      efedisp(game);
    }
  }

  // How many frames it takes until the actor's record is free.
  int lifetime(const Actor& actor) {
    int frames = 0;
    for (; actor.in_use() && frames < 1000; ++frames) run(1);
    return frames;
  }

  Actor& dummy(double x, double y, EnemyKind kind = teki_ankou) {
    Actor& enemy = *std::find(game.teki.begin(), game.teki.end(), Actor{});
    return enemy = {.t_kind = kind, .t_x = x, .t_y = y, .t_hp = 1000, .t_hpmax = 1000};
  }

  Actor& place(ProjectileKind kind, double x, double y, double r = 0, double speed = 0,
               int damage = 10) {
    Actor& projectile = *std::find(game.tama.begin(), game.tama.end(), Actor{});
    calltama(game, kind, x, y, 0, r, speed, damage);
    return projectile;
  }

  static int harm(const Actor& enemy) { return enemy.t_hpmax - enemy.t_hp; }

  Headless host;
  Game& game = host.game();
};

}  // namespace vostrel
