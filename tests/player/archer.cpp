#include "player/archer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/enemy_kinds.h"
#include "battle/projectiles.h"
#include "core/bows.h"
#include "core/numbers.h"

namespace vostrel {
namespace {

constexpr Position kPadMiddle{160, 408};
constexpr int kPullFrames = 6;  // a quick thumb, but a human one
constexpr int kPace = 3;        // of the rabbit's walk
constexpr double kGravity = 1;
constexpr int kLongestFlight = 26;
constexpr int kLongestFight = 60000;

double speed_per_pull(const Save& save) { return 0.45 * speed_factor(save); }

int arrows_per_shot(const Game& game) {
  const Bow& bow = equipped_bow(game.s);
  return std::min(std::max({bow[yumi_kakusan], bow[yumi_shuchu], 1}), game.rabbit.jya);
}

std::optional<double> nearest_lying_arrow(const Game& game) {
  const auto gap = [&](double x) { return std::abs(x - game.rabbit.jx); };
  std::optional<double> nearest;
  for (const Actor& arrow : game.tama) {
    if (arrow.t_kind != kind_ya || !is_lying(arrow)) continue;
    if (!nearest || gap(arrow.t_x) < gap(*nearest)) nearest = arrow.t_x;
  }
  return nearest;
}

// How urgent a kind is, counted like the rest of a shot's drawbacks in frames of flight.
double priority(int kind) {
  switch (kind) {
    case teki_eringi: return 12;
    case teki_healunit: return 8;
    case teki_misakana:
    case teki_kanikoumori2: return 4;
    case teki_shield: return -30;  // it goes down with its ward
    default: return 0;
  }
}

}  // namespace

void Archer::step() {
  host_.step();
  lookout_.watch();
  frames_empty_handed_ = game_.rabbit.jya > 0 ? 0 : frames_empty_handed_ + 1;
}

// Footwork.

int Archer::walked_to(int frames, int destination) const {
  const int jx = game_.rabbit.jx;
  return jx + std::clamp(destination - jx, -kPace * frames, kPace * frames);
}

// Arrows come first. With none to fetch, under the quarry, so that the next ones fall close by.
int Archer::wanted_place(const std::optional<Shot>& shot) const {
  if (const auto arrow = nearest_lying_arrow(game_)) return cut(*arrow);
  if (shot && game_.teki[shot->enemy].t_y < jy - 2 * chip) return cut(game_.teki[shot->enemy].t_x);
  return game_.rabbit.jxmoku;
}

int Archer::choose_place(int wanted) const {
  constexpr double kHurt = 6000;  // these three are in pixels away from the wanted place
  constexpr double kTap = 20;
  constexpr double kCloseShave = 0.1 * kHurt;
  // Cornered without arrows, it grows bolder until it runs through the fire to fetch them.
  const double urge = 1 + std::max(frames_empty_handed_ - 60, 0) / 10.0;
  const std::vector<Hazard> hazards = lookout_.hazards();
  const auto cost = [&](int place, int delay) {
    double sum = urge * std::abs(place - wanted);
    for (const Hazard& hazard : hazards) {
      if (hazard.frame < game_.rabbit.jmutekitim) continue;
      const double room =
          std::abs(walked_to(hazard.frame - delay, place) - hazard.x) - hazard.reach;
      if (room < 6) sum += (room < 1 ? kHurt : kCloseShave) / (hazard.frame + 8);
    }
    return sum;
  };

  int best = game_.rabbit.jxmoku;
  double lowest = cost(best, 0);
  for (int place = 12; place <= yoko - 12 && lowest > kTap; place += 8) {
    if (const double tapped = kTap + cost(place, 1); tapped < lowest) {
      best = place;
      lowest = tapped;
    }
  }
  return best;
}

void Archer::tap_ground(int x) {
  host_.press(x, jimen);
  step();
  host_.release();
  step();
}

// Archery.

// A cautious guess: an arrow's speed adds to it.
double Archer::volley_damage() const {
  const Bow& bow = equipped_bow(game_.s);
  return arrows_per_shot(game_) * 1.3 * (bow[yumi_dmg_min] + bow[yumi_dmg_max] / 2.0);
}

double Archer::damage_promised(int enemy) const {
  return promises_[enemy].until > host_.frames() ? promises_[enemy].damage : 0;
}

// The quickest flight that the bow has the strength for, if it is let go after one more frame.
std::optional<Archer::Shot> Archer::aim_at(int enemy, double gravity) const {
  const Position bow{static_cast<double>(walked_to(1, game_.rabbit.jxmoku)), jy + 10};
  for (int frames = 1; frames <= kLongestFlight; ++frames) {
    const Position mark = lookout_.expected(enemy, frames + 1);
    const double drop = gravity * frames * (frames - 1) / 2;
    const Position velocity{(mark.x - bow.x) / frames, (mark.y - bow.y - drop) / frames};
    if (length(velocity.x, velocity.y) > hikisamax * speed_per_pull(game_.s)) continue;
    if (mark.x < -8 || mark.x > yoko + 8 || mark.y < 0) break;
    return Shot{enemy, frames, velocity};
  }
  return std::nullopt;
}

// The near and the nearly beaten go first. A boss takes its minions with it, so tough ones wait.
double Archer::reluctance(const Shot& shot) const {
  const Actor& enemy = game_.teki[shot.enemy];
  const double volleys =
      (enemy.t_hp - damage_promised(shot.enemy)) / std::max(volley_damage(), 1.0);
  const double toughness = is_boss(enemy.t_kind) ? 4.0 + 8.0 * enemy.t_hp / enemy.t_hpmax : volleys;
  return shot.frames + toughness - priority(enemy.t_kind);
}

std::optional<Archer::Shot> Archer::choose_shot(double gravity) const {
  std::optional<Shot> best;
  for (int i = 0; i < teki_kazu; ++i) {
    const Actor& enemy = game_.teki[i];
    if (enemy.t_hp <= damage_promised(i) || enemy.t_kind == teki_bakudan) continue;
    const auto shot = aim_at(i, gravity);
    if (shot && (!best || reluctance(*shot) < reluctance(*best))) best = shot;
  }
  return best;
}

bool Archer::deserves_special_move(const Shot& shot) const {
  const Save& save = game_.s;
  if (save.jhissatu == hissatu_none || save.hissatugauge < kSpecialMoves[save.jhissatu].hismp) {
    return false;
  }
  return save.hissatugauge >= hissatugaugemax || game_.teki[shot.enemy].t_hp > 2 * volley_damage();
}

// The finger goes the opposite way to the arrow.
void Archer::drag_for(Position velocity) {
  const double speed = length(velocity.x, velocity.y);
  const double pull = std::max(speed / speed_per_pull(game_.s), 12.0);
  const double angle = atan(velocity.y, velocity.x);
  host_.move(std::round(kPadMiddle.x - pull * cos(angle)),
             std::round(kPadMiddle.y - pull * sin(angle)));
  step();
}

// A little more than a full turn.
void Archer::swing() {
  for (int eighth = 0; eighth <= 9; ++eighth) {
    drag_for({10 * cos(eighth * qp), 10 * sin(eighth * qp)});
  }
}

void Archer::shoot(Shot shot) {
  const bool special = deserves_special_move(shot);
  const bool weightless = game_.s.jhissatu == hissatu_laser || game_.s.jhissatu == hissatu_oikake;
  host_.press(kPadMiddle.x, kPadMiddle.y);
  step();
  if (special) {
    swing();
  } else {
    for (int frame = 2; frame < kPullFrames - 1; ++frame) drag_for(shot.velocity);
  }
  shot = choose_shot(special && weightless ? 0 : kGravity).value_or(shot);  // a last look
  drag_for(shot.velocity);
  promises_[shot.enemy] = {damage_promised(shot.enemy) + volley_damage(),
                           host_.frames() + shot.frames + 2};
  host_.release();
  step();
  if (game_.pull.derujhissatu != hissatu_none) ++special_shots_;
}

void Archer::take_turn() {
  const std::optional<Shot> shot = choose_shot(kGravity);
  const int place = choose_place(wanted_place(shot));
  if (place != game_.rabbit.jxmoku) {
    tap_ground(place);
  } else if (shot && game_.rabbit.jya > 0) {
    shoot(*shot);
  } else {
    step();
  }
}

bool Archer::fight() {
  const std::int64_t start = host_.frames();
  while (!game_.battle.clearflg && game_.rabbit.makeflg == kStanding) {
    if (host_.frames() - start > kLongestFight) {
      ADD_FAILURE() << "stage " << game_.battle.genstage << " is stuck at tick "
                    << game_.battle.stagetim;
      return false;
    }
    take_turn();
  }
  return game_.rabbit.makeflg == kStanding;
}

}  // namespace vostrel
