#include "player/lookout.h"

#include <algorithm>

#include "battle/motion.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

// How much of its speed an enemy keeps from one frame to the next.
double momentum(int kind) {
  switch (kind) {
    case teki_sakana:
    case teki_misakana:
    case teki_tako: return 0.85;
    case teki_pentagon:
    case teki_healunit:
    case teki_boss_tako: return 0.92;
    default: return 1;
  }
}

// How near the rabbit may come to an enemy that is down at its level; 0 for the harmless.
double body_reach(int kind) {
  switch (kind) {
    case teki_eringi:
    case teki_boss_macho: return 24;
    case teki_boss_rahura: return 36;
    default: return 0;
  }
}

void fly_slowing(Actor& shot) {
  double& factor = shot.t_A;
  advance(shot, shot.t_r, shot.t_speed * factor);
  const bool braking = ++shot.t_tim <= 11;
  factor = braking ? 1 - 0.1 * shot.t_tim : std::min(factor + 0.025, 1.0);
}

void fly_bouncing(Actor& shot, double margin, double gravity) {
  drift(shot);
  shot.t_yy += gravity;
  rebound(shot.t_x, shot.t_xx, margin, yoko - margin);
  rebound(shot.t_y, shot.t_yy, gravity > 0 ? -tate : 0, jimen - margin);
}

void fly_like_ink(Actor& blob) {
  double& factor = blob.t_A;
  blob.t_x += blob.t_xx * factor;
  blob.t_y += blob.t_yy * factor;
  blob.t_xx *= 0.95;
  blob.t_yy = std::min(blob.t_yy + 0.5, 8.0);
  factor = std::min(factor + 0.025, 1.0);
  rebound(blob.t_x, blob.t_xx, 16, yoko - 16);
}

void fly(Actor& shot) {
  switch (shot.t_kind) {
    case kind_osotama: fly_slowing(shot); break;
    case kind_hanetama: fly_bouncing(shot, 0, 0); break;
    case kind_juryokutama: fly_bouncing(shot, 8, 0.5); break;
    case kind_sumi: fly_like_ink(shot); break;
    default: advance(shot, shot.t_r, shot.t_speed);
  }
}

// Flies a copy of the shot ahead and notes where it is while it is at the height that hurts.
void add_flight(Actor shot, double top, double reach, std::vector<Hazard>& hazards) {
  for (int frame = 1; frame <= Lookout::kForesight; ++frame) {
    fly(shot);
    if (shot.t_y >= top && shot.t_y <= jy + 17) hazards.push_back({frame, shot.t_x, reach});
  }
}

// For what stays where it is and hurts from one age to another.
void add_strike(const Actor& strike, int from, int to, double reach, std::vector<Hazard>& hazards) {
  for (int frame = 1; frame <= Lookout::kForesight; ++frame) {
    const int age = strike.t_tim + frame - 1;
    if (age >= from && age <= to) hazards.push_back({frame, strike.t_x, reach});
  }
}

void add_shot_hazards(const Actor& shot, std::vector<Hazard>& hazards) {
  switch (shot.t_kind) {
    case kind_tama:
    case kind_osotama:
    case kind_hanetama:
    case kind_juryokutama:
    case kind_sumi: add_flight(shot, jy - 1, 10, hazards); break;
    case kind_missle: add_flight(shot, jy - 16, 20, hazards); break;
    case kind_kaminari: add_strike(shot, 20, 32, 16, hazards); break;
    case kind_jimegeki: add_strike(shot, 0, 4, 10, hazards); break;
    default: break;
  }
}

}  // namespace

void Lookout::watch() {
  for (int i = 0; i < teki_kazu; ++i) {
    const Actor& enemy = game_.teki[i];
    Trail& trail = trails_[i];
    const Position here{enemy.t_x, enemy.t_y};
    if (trail.kind != enemy.t_kind) trail = {enemy.t_kind, {here, here, here}};
    trail.seen = {here, trail.seen[0], trail.seen[1]};
  }
}

// Speed is measured over two frames and odd frames are told from even ones, because some bosses
// flicker between two places.
Position Lookout::expected(int enemy, int frames) const {
  const auto& [kind, seen] = trails_[enemy];
  const int odd = frames % 2;
  const double kept = momentum(kind);
  const double steps = kept == 1 ? frames + odd : odd + (1 - std::pow(kept, frames)) / (1 - kept);
  const Position from = seen[odd];
  return {from.x + steps * (seen[0].x - seen[2].x) / 2,
          std::min(from.y + steps * (seen[0].y - seen[2].y) / 2, jimen - 16.0)};
}

void Lookout::add_body_hazards(int enemy, std::vector<Hazard>& hazards) const {
  const Actor& body = game_.teki[enemy];
  if (body.t_kind == teki_bakudan) add_strike(body, 140, 151, 56, hazards);
  const double reach = body_reach(body.t_kind);
  for (int frame = 2; reach > 0 && frame <= kForesight; frame += 2) {
    const Position place = expected(enemy, frame);
    if (place.y >= jy - chip) hazards.push_back({frame, place.x, reach});
  }
}

std::vector<Hazard> Lookout::hazards() const {
  std::vector<Hazard> hazards;
  for (const Actor& shot : game_.tama) add_shot_hazards(shot, hazards);
  for (int i = 0; i < teki_kazu; ++i) add_body_hazards(i, hazards);
  return hazards;
}

}  // namespace vostrel
