/*
 * Lets the robot play the whole game and checks that it reaches the ending, that restarts lose no
 * progress and that memory stays bounded. The campaign drives the host, and the tests read the
 * host's game, store and frame count beside it. Stages follow a fixed route, with a restart after
 * each one whose number divides by nine. A shorter test plays six stages several times to show
 * that the seed alone decides the outcome.
 */
#include "player/campaign.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/bows.h"

namespace vostrel {
namespace {

constexpr std::size_t kMegabyte = 1'000'000;
constexpr int kStagesPerSitting = 9;
#ifdef __SANITIZE_ADDRESS__
// The address sanitizer brings its own allocator and overhead, so the memory limits would measure
// that instead of the game.
constexpr bool kMemoryIsOurOwn = false;
#else
constexpr bool kMemoryIsOurOwn = true;
#endif

// VOSTRELKELMUND_SEED plays another game than the usual one.
std::uint64_t chosen_seed() {
  const char* seed = std::getenv("VOSTRELKELMUND_SEED");
  // Text that does not start with a number makes stoull throw, which fails the test.
  return seed == nullptr ? 1 : std::stoull(seed);
}

// The boss rush asks far more than the king does, so it and the dungeon behind it wait until after
// the ending. A last replay tries out the move that is learned there.
std::vector<int> route() {
  std::vector<int> stages;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    if (stage != 39 && stage != 40) stages.push_back(stage);
  }
  stages.insert(stages.end(), {39, 40, 44});
  return stages;
}

std::size_t heap_in_use(Headless& host) {
  host.reader = {};  // it remembers every cell that it has checked, and is no part of the game
  const auto heap = mallinfo2();
  // The allocator counts large blocks that it maps directly apart from the rest, so both figures
  // are needed.
  return heap.uordblks + heap.hblkhd;
}

std::size_t peak_resident_memory() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  std::size_t kibibytes = 0;
  // The word after the label is the peak in units of 1024 bytes. If the label is not found, this
  // read fails and so does the test.
  EXPECT_TRUE(status >> kibibytes);
  return kibibytes * 1024;
}

void expect_restart_to_lose_nothing(Campaign& campaign, const Headless& host) {
  // This must be a copy, since the restart replaces the state that a reference would show.
  const Save before = host.game().s;
  campaign.restart();
  const Save& after = host.game().s;
  EXPECT_EQ(after.stageclearflg, before.stageclearflg);
  EXPECT_EQ(after.timeattack, before.timeattack);
  EXPECT_EQ(after.yumi, before.yumi);
  EXPECT_EQ(after.jkane, before.jkane);
  EXPECT_EQ(after.ninjinexp, before.ninjinexp);
  EXPECT_EQ(after.jhissatuoboe, before.jhissatuoboe);
  EXPECT_EQ(after.dbnakama, before.dbnakama);
}

void expect_everything_done(const Save& save) {
  // Stages count from 1, so entry 0 is left out.
  EXPECT_THAT(std::span(save.stageclearflg).subspan(1), testing::Each(true));
  EXPECT_THAT(save.jhissatuoboe, testing::Each(true));
  EXPECT_GT(equipped_bow(save)[yumi_honsu], 0) << "nothing was ever bought and combined";
}

TEST(WholeGame, IsPlayedFromAnEmptyStoreToTheEndingInBoundedMemory) {
  Headless host(chosen_seed());
  Campaign campaign(host);
  // From the second start on, the store also holds the record as it was found.
  expect_restart_to_lose_nothing(campaign, host);
  // Measured after the first restart, so that the record added to the store by then belongs to the
  // baseline.
  const std::size_t first_heap = heap_in_use(host);
  std::size_t largest_heap = first_heap;
  std::set<SpecialMove> moves_used;

  std::cout << kReportHeading << '\n';
  for (const int stage : route()) {
    const StageReport report = campaign.clear(stage);
    // A campaign that gives up returns an empty report, so this stops before one is printed or
    // counted.
    ASSERT_FALSE(HasFailure());
    std::cout << report << std::endl;
    if (report.win.special_shots > 0) moves_used.insert(report.win.move);
    largest_heap = std::max(largest_heap, heap_in_use(host));
    if (stage % kStagesPerSitting == 0) expect_restart_to_lose_nothing(campaign, host);
  }

  expect_everything_done(host.stored_save().value());
  EXPECT_FALSE(host.game().debugmode);
  EXPECT_EQ(moves_used.size(), 4);
  EXPECT_THAT(campaign.scenes_watched(),
              testing::IsSupersetOf(
                  {moviephase_arasuji, moviephase_chukan, moviephase_denju, moviephase_ending}));

  std::cout << host.frames() << " frames; peak memory " << peak_resident_memory() / kMegabyte
            << " MB; the heap grew by " << (largest_heap - first_heap) / 1000 << " kB\n";
  if (kMemoryIsOurOwn) {
    EXPECT_LT(peak_resident_memory(), 80 * kMegabyte);
    // The largest figure starts at the first one and only grows, so this unsigned difference
    // cannot wrap. The limit is 100,000 bytes.
    EXPECT_LT(largest_heap - first_heap, kMegabyte / 10);
  }
}

TEST(WholeGame, IsDecidedByItsSeed) {
  const auto first_stages = [](std::uint64_t seed) {
    Headless host(seed);
    Campaign campaign(host);
    std::vector<StageReport> reports;
    for (int stage = 1; stage <= 6; ++stage) reports.push_back(campaign.clear(stage));
    // The pair holds copies, which outlive the host. Reports compare down to frames and harm, so
    // even a small divergence shows.
    return std::pair(reports, host.shelf.texts);
  };
  const auto played = first_stages(7);
  EXPECT_EQ(first_stages(7), played);
  // Another seed must differ, or the equality above would prove nothing about the seed.
  EXPECT_NE(first_stages(8), played);
}

}  // namespace
}  // namespace vostrel
