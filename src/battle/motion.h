#pragma once

#include "core/game.h"

// How actors of every pool move, animate and are drawn.
namespace vostrel {

constexpr int kNoTarget = -1;  // in place of an enemy's index

double distance(const Actor& actor, double x, double y);
// The angle from the actor to a point.
double bearing(const Actor& actor, double x, double y);
// The angle of its velocity.
double course(const Actor& actor);
// The index of the enemy nearest to an actor, passing over one kind, or kNoTarget.
int nearest_enemy(const Game& game, const Actor& from, int but_kind = 0);

// Sets the velocity from an angle and a speed, or from the actor's own heading and speed.
void set_velocity(Actor& actor, double angle, double speed);
void launch(Actor& actor);
// Adds to the velocity in a direction.
void accelerate(Actor& actor, double angle, double amount);
void slow(Actor& actor, double factor);
// One step by the velocity, or so many pixels in a direction.
void drift(Actor& actor);
void advance(Actor& actor, double angle, double pixels);
// Moves the heading by a whole turn, if that brings it within a half turn of the angle.
void wrap_heading(Actor& actor, double angle);
// Turns the heading a step toward an angle, the shorter way round.
void turn_toward(Actor& actor, double angle, double step);

// Keeps a coordinate within [low, high]; where it had left, its velocity is multiplied by `factor`.
// Returns whether it had.
bool rebound(double& position, double& velocity, double low, double high, double factor = -1);

// Steps a looping animation whose pictures last `period` frames each.
void animate(Actor& actor, int period, int pictures);
// Steps an animation that plays once; false when it has run out.
bool play_once(Actor& actor, int period, int pictures);

// Copies a cell with its middle on the actor.
void draw_on(Screen& screen, const Actor& actor, const Cell& cell, int reverse = 1);

}  // namespace vostrel
