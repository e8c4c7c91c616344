/*
 * Plays the game from the home field as a persistent player would, and records how each stage was
 * won. An attempt shops, perhaps harvests, and visits the stage; a defeat leads to replays of
 * earlier stages until the crop is worth enough. The latest visit to each stage is kept and
 * decides where to replay. Every visit begins and ends at home, which the next one relies on.
 */
#include "player/campaign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <string>

#include "battle/stage_scripts.h"
#include "core/bows.h"
#include "player/archer.h"
#include "support/errands.h"
#include "support/explorer.h"

namespace vostrel {
namespace {

constexpr int kMostDefeats = 12;
constexpr int kMostReplays = 300;  // between two attempts
constexpr Position kShrineButton{280, 278};

bool is_dungeon(int stage) { return sheet(stage).front().sh_kind == timer_dungeon; }

// The Amount{0} makes the sum run in Amount; a plain 0 would add up in int.
Amount fertiliser_in_ground(const Save& save) {
  return std::accumulate(save.ninjinexp.begin(), save.ninjinexp.end(), Amount{0});
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const StageReport& report) {
  using std::setw;
  const Visit& win = report.win;
  const Bow& bow = win.bow;
  // The second bow value is a spread on top of the minimum, so 30 and 20 print as 30~50.
  const std::string damage = std::to_string(bow[yumi_dmg_min]) + '~' +
                             std::to_string(bow[yumi_dmg_min] + bow[yumi_dmg_max]);
  return out << setw(5) << report.stage << setw(8) << report.defeats << setw(8) << report.replays
             << setw(8) << win.frames << setw(5) << win.harm << '/' << setw(4) << win.hit_points
             << setw(6) << '+' + std::to_string(bow[yumi_lv]) << setw(10) << damage << setw(7)
             << 10 + bow[yumi_honsu] << setw(7) << std::max(bow[yumi_shuchu], 1) << setw(9)
             << win.special_shots;
}

Campaign::Campaign(Headless& host) : host_(host), housekeeper_(host) {
  host_.start();
  host_.tap_through_title();
  find_way_home();
}

void Campaign::restart() {
  host_.kill_and_relaunch();
  host_.start();
  host_.tap_through_title();
  find_way_home();
}

// It skips nothing. Only the shrine waits for a tap.
void Campaign::find_way_home() {
  host_.step_until([&] { return game().phase == phase_menu || game().phase == phase_movie; });
  // The scene is noted before it plays on, because its number is read from the running game.
  if (game().phase == phase_movie) scenes_.insert(game().scene.moviephase);
  if (game().phase == phase_movie && game().scene.moviephase == moviephase_denju) {
    for (int taps = 0; taps < 1000 && game().phase == phase_movie; ++taps)
      tap(host_, kShrineButton);
  }
  host_.step_to(phase_menu, 20000);
}

Visit Campaign::visit(int stage) {
  const Amount fertiliser = fertiliser_in_ground(game().s);
  const std::int64_t set_out = host_.frames();
  start_stage(host_, stage);
  const std::int64_t start = host_.frames();
  // The bow, move and health are copied before the fight, so the report tells what the rabbit went
  // in with even if they change on the way.
  Visit visit{equipped_bow(game().s), game().s.jhissatu, game().s.jhpmax};
  if (is_dungeon(stage)) {
    visit.won = explore_dungeon(host_, game().s.jkane / 2) == Expedition::kReachedShrine;
  } else {
    host_.step_to(phase_battle);
    Archer archer(host_);
    visit.won = archer.fight();
    visit.special_shots = archer.special_shots();
  }
  visit.frames = host_.frames() - start;
  // A level gained in battle can leave more health than it began with, which must not count as
  // negative harm.
  visit.harm = std::max(visit.hit_points - game().rabbit.jhp, 0);
  find_way_home();
  visit.round_trip = host_.frames() - set_out;
  visit.fertiliser = fertiliser_in_ground(game().s) - fertiliser;
  return visits_[stage] = visit;
}

// Of the stages that it can win in comfort, the one that gives fertiliser the fastest.
int Campaign::best_pasture() const {
  // A stage never visited counts as not won and yields 0, so its round trip of 0 is never divided
  // by. Comfort is judged by today's health: with a maximum of 100, a harm of 59 passes and 60
  // does not. Then 300 fertiliser in 3000 frames, 0.1 a frame, beats 400 in 5000.
  const auto yield = [&](int stage) {
    const Visit& last = visits_[stage];
    const bool comfortable = last.won && last.harm < 0.6 * game().s.jhpmax;
    return comfortable ? 1.0 * last.fertiliser / last.round_trip : 0;
  };
  int best = 1;
  for (int stage = 2; stage <= kStageCount; ++stage) {
    if (yield(stage) > yield(best)) best = stage;
  }
  return best;
}

// A carrot's worth grows faster than its feed, so it pays to leave them in the ground for long.
int Campaign::grow_stronger() {
  // Fixed before the replays start: with 5000 harvested, the crop must reach 6000, unless the
  // replays run out first.
  const Amount goal = 1000 + housekeeper_.harvested();
  int replays = 0;
  for (; replays < kMostReplays && housekeeper_.crop_value() < goal; ++replays) {
    if (testing::Test::HasFailure()) return replays;
    visit(best_pasture());
    housekeeper_.do_the_shopping();
  }
  housekeeper_.bring_in_harvest();
  return replays;
}

StageReport Campaign::clear(int stage) {
  int replays = 0;
  // The counter moves on only after a lost visit, so a win at the third attempt reports 2 defeats.
  for (int defeats = 0; defeats < kMostDefeats && !testing::Test::HasFailure(); ++defeats) {
    housekeeper_.do_the_shopping();
    if (housekeeper_.crop_value() >= housekeeper_.harvested() / 2) housekeeper_.bring_in_harvest();
    if (const Visit attempt = visit(stage); attempt.won) return {stage, defeats, replays, attempt};
    replays += grow_stronger();
  }
  ADD_FAILURE() << "the robot gave up at stage " << stage;
  return {};
}

}  // namespace vostrel
