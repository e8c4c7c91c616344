/*
 * Opens a JsonStore on a shelf in memory, changes the record that it tracks, and compares the
 * files that result. The store asks for the record through the callback given to track, so a
 * change to the fixture's record reaches a file only with the next flush or keep_changes.
 */
#include "hosts/common/json_store.h"

#include <gtest/gtest.h>

#include "support/fakes.h"

namespace vostrel {
namespace {

using Texts = std::map<std::string, std::string>;

class JsonStoreTest : public testing::Test {
 protected:
  // Also serves to open the same store again on other files, as the loop over the garbage does.
  void open(const Texts& texts) {
    shelf.texts = texts;
    record = store.open("save");
    store.track([this] { return record; });
  }
  void write(double value) {
    record["n"] = {value};
    store.flush();
  }

  MemoryShelf shelf;
  JsonStore store{shelf};
  Record record;
};

TEST_F(JsonStoreTest, KeepsThePreviousRecordAndKeysItDoesNotKnow) {
  open({{"save.json", R"({"n":1,"other":[true]})"}});
  record.erase("other");
  write(2);
  write(3.5);
  // Writing an unchanged record must not move 3.5 into the previous file, which would lose the 2.
  write(3.5);
  EXPECT_EQ(shelf.texts, (Texts{{"save.json", "{\"n\":3.5,\"other\":[1]}\n"},
                                {"save.previous.json", "{\"n\":2,\"other\":[1]}\n"}}));
}

TEST_F(JsonStoreTest, AnUnreadableRecordIsSetAsideAndThePreviousOneUsed) {
  // An empty file, one that breaks off, a number too large for a double, and nesting deep enough
  // to exhaust the stack of a parser that recurses without a limit.
  for (const std::string& garbage :
       {std::string(), std::string("{\"n\":"), std::string("{\"n\":1e999}"),
        std::string(100000, '[') + std::string(100000, ']')}) {
    open({{"save.json", garbage},
          {"save.previous.json", "{\"n\":1}"},
          {"save.damaged-1.json", "older"}});
    EXPECT_EQ(record, (Record{{"n", {1.0}}}));
    // The damaged text goes to the first free number, 2, and does not replace the good previous
    // record.
    write(2);
    EXPECT_EQ(shelf.texts, (Texts{{"save.json", "{\"n\":2}\n"},
                                  {"save.previous.json", "{\"n\":1}"},
                                  {"save.damaged-1.json", "older"},
                                  {"save.damaged-2.json", garbage}}));
  }
}

TEST_F(JsonStoreTest, AMendedRecordIsNotOverwrittenBeforeItsCopyIsSafe) {
  open({{"save.json", "{\"n\":-1,\"saveflg\":1}"}});
  // The copy fails first for want of room and then because the original cannot be read. Each time
  // the write has to be held back, or the only original would be lost.
  shelf.full = true;
  store.set_damaged_record_aside();
  write(2);
  shelf.full = false;
  shelf.unreadable = true;
  write(2);
  EXPECT_EQ(shelf.writes, 0);
  shelf.unreadable = false;
  store.keep_changes();
  EXPECT_EQ(shelf.texts, (Texts{{"save.json", "{\"n\":2,\"saveflg\":1}\n"},
                                {"save.damaged-1.json", "{\"n\":-1,\"saveflg\":1}"}}));
}

TEST_F(JsonStoreTest, EndingWritesOnlyWhatChangedAndNothingAfterAClear) {
  open({{"save.json", "{\"n\":1,\"saveflg\":1}"}});
  store.keep_changes();
  EXPECT_EQ(shelf.writes, 0);
  record["n"] = {2.0};
  store.keep_changes();
  EXPECT_EQ(shelf.texts["save.json"], "{\"n\":2,\"saveflg\":1}\n");
  // A change made before the clear must not bring the file back at the end.
  record["n"] = {3.0};
  store.clear();
  store.keep_changes();
  EXPECT_EQ(shelf.texts, Texts{});
}

TEST_F(JsonStoreTest, EndingKeepsOnlyTheSettingsUntilAStartedGameIsWritten) {
  open({{"save.json", R"({"n":1,"other":[true],"sevol":0})"}});
  record.erase("other");
  record["saveflg"] = {1.0};
  record["sevol"] = {0.5};
  record["n"] = {2.0};
  // The opened file has no saveflg, so the new game counts as unwritten: n and saveflg stay out,
  // while sevol and the unknown key are kept. After the flush, the same call writes everything.
  store.keep_changes();
  EXPECT_EQ(shelf.texts["save.json"], "{\"other\":[1],\"sevol\":0.5}\n");

  store.flush();
  record["n"] = {3.0};
  store.keep_changes();
  EXPECT_EQ(shelf.texts["save.json"], "{\"n\":3,\"other\":[1],\"saveflg\":1,\"sevol\":0.5}\n");
}

}  // namespace
}  // namespace vostrel
