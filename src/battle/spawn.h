#pragma once

#include "core/game.h"

// Each spawner takes the first free record of its pool; a full pool drops the request. A negative
// `tim` is a delay, for the kinds that honour one.
namespace vostrel {

// An enemy, as tough as the stage makes it. From now on its kind is in the encyclopedia.
void callteki(Game& game, EnemyKind kind, double x, double y, int tim = 0, double r = 0,
              double speed = 0);
// A projectile. All but the rabbit's own carry half the stage number on top of `damage`.
void calltama(Game& game, ProjectileKind kind, double x, double y, int tim = 0, double r = 0,
              double speed = 0, int damage = 0);
// One arrow of the shot that `game.pull` describes, with the bow's beans.
void callyaya(Game& game, double r, int tim = 0);
void callefe(Game& game, EffectKind kind, double x, double y, int tim = 0, double r = 0,
             double speed = 0);
// A number that shows harm, or healing.
void callnum(Game& game, int num, double x, double y, bool heal = false);
// A defeated enemy's flying body. A boss's sheds pellets of `hiryo` fertiliser as it falls.
void callbody(Game& game, const Cell& cell, double x, double y, double xx, double yy, int muki,
              int hiryo = 0);

// An explosion, or a pellet of fertiliser, thrown any way at any speed up to `top_speed`.
void scatter_explosion(Game& game, double x, double y, double top_speed, int tim = 0);
void scatter_fertiliser(Game& game, double x, double y, double top_speed, int amount);

// The damage of one arrow from the equipped bow.
int roll_damage(Game& game);

}  // namespace vostrel
