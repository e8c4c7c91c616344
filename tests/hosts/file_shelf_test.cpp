#include "hosts/desktop/file_shelf.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "hosts/common/json.h"

namespace vostrel {
namespace {

namespace fs = std::filesystem;

// Records of several disk blocks, each of another length.
Record numbered(int n) {
  return {{"n", {1.0 * n}}, {"bulk", {std::string(20000 + n % 7 * 3000, 'x')}}};
}

class FileShelfTest : public testing::Test {
 protected:
  // In memory where that is possible: thousands of syncs would keep a disk busy for a minute.
  static fs::path make_temporary_folder() {
    const std::string parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : testing::TempDir();
    std::string name = parent + "vostrelkelmund-XXXXXX";
    return mkdtemp(name.data());
  }
  ~FileShelfTest() override { fs::remove_all(home); }

  // As one run of the game would.
  void save(int n) {
    JsonStore store(shelf);
    store.open("save");
    store.track([n] { return numbered(n); });
    store.flush();
  }

  // The number of the record in a file; -1 unless it is there, and whole.
  int stored(const std::string& file = "save.json") {
    const auto record = parse_record(shelf.read(file).text.value_or(""));
    if (!record) return -1;
    const int n = static_cast<int>(std::get<double>(record->at("n").data));
    return *record == numbered(n) ? n : -1;
  }

  // Has a process write one record after another, and kills it this long after its first.
  // Returns the number of the last that it finished.
  int kill_while_writing(int first, int microseconds) {
    int progress[2];
    EXPECT_EQ(pipe(progress), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      for (int n = first;; ++n) {
        save(n);
        if (write(progress[1], &n, sizeof n) < 0) _exit(1);
      }
    }
    close(progress[1]);
    int finished = -1;
    if (read(progress[0], &finished, sizeof finished) > 0) {
      usleep(microseconds);
      kill(writer, SIGKILL);
    }
    while (read(progress[0], &finished, sizeof finished) > 0) continue;
    waitpid(writer, nullptr, 0);
    close(progress[0]);
    return finished;
  }

  fs::path home = make_temporary_folder();
  fs::path folder = home / "not/there/yet";
  FileShelf shelf{folder};
};

TEST(DataFolder, FollowsTheXdgRules) {
  EXPECT_EQ(data_folder("/data", "/home/a"), "/data/vostrelkelmund");
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative"}) {
    EXPECT_EQ(data_folder(unusable, "/home/a"), "/home/a/.local/share/vostrelkelmund");
    EXPECT_EQ(data_folder(unusable, unusable), "");
  }
}

TEST_F(FileShelfTest, TellsAMissingFileFromOneThatCannotBeRead) {
  EXPECT_FALSE(shelf.read("a").exists);
  EXPECT_TRUE(shelf.write("a", "text"));
  EXPECT_EQ(shelf.read("a").text, "text");
  shelf.remove("a");
  EXPECT_FALSE(shelf.read("a").exists);

  fs::create_directory(folder / "a");
  EXPECT_TRUE(shelf.read("a").exists);
  EXPECT_EQ(shelf.read("a").text, std::nullopt);
  EXPECT_FALSE(shelf.write("a", "text"));
}

TEST_F(FileShelfTest, AThousandKillsEachLeaveTheOldRecordOrTheNew) {
  std::mt19937 dice(1);
  int caught_with_a_draft = 0;
  save(0);
  for (int kills = 0, n = 0; kills < 1000; ++kills) {
    const int finished = kill_while_writing(n + 1, static_cast<int>(dice() % 3000));
    n = stored();
    ASSERT_TRUE(finished > 0 && (n == finished || n == finished + 1)) << n << ", " << finished;
    ASSERT_GE(stored("save.previous.json"), n - 1);
    if (exists(folder / "save.json.tmp") || exists(folder / "save.previous.json.tmp")) {
      ++caught_with_a_draft;
    }
  }
  RecordProperty("caught_with_a_draft", caught_with_a_draft);
  EXPECT_GT(caught_with_a_draft, 0);
}

TEST_F(FileShelfTest, AFullDiskLeavesTheOldRecord) {
  save(1);
  fs::create_symlink("/dev/full", folder / "save.json.tmp");
  save(2);
  EXPECT_EQ(stored(), 1);

  // Room that runs out part-way through either file.
  const auto save_with_room_for = [this](rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    save(2);
    _exit(0);
  };
  for (const rlim_t bytes : {4096, 24000}) {
    EXPECT_EXIT(save_with_room_for(bytes), testing::ExitedWithCode(0), "cannot write .*save.json");
    EXPECT_EQ(stored(), 1);
    EXPECT_EQ(stored("save.previous.json"), 1);
    EXPECT_FALSE(exists(folder / "save.json.tmp"));
  }
  save(2);
  EXPECT_EQ(stored(), 2);
}

}  // namespace
}  // namespace vostrel
