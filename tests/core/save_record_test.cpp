/*
 * Encodes a well-filled save into a record, sends it through JSON text and decodes it again, then
 * repeats the decoding with values damaged, missing or above their caps. Each result is a save
 * plus a mended flag, and both are compared, since a repair must be reported as well as made. The
 * last test runs the same repair through a starting game and its storage shelf.
 */
#include "core/save_record.h"

#include <gtest/gtest.h>

#include "core/bows.h"
#include "hosts/common/json.h"
#include "support/headless.h"

namespace vostrel {
namespace {

// The values differ from those of a new game so that a lost one is noticed. 1 / 3.0 has no short
// decimal form and so tests the precision of the text, and the equipped bow sits in slot 5 so that
// damage to the bag also affects jequip.
Save veteran() {
  Save save = started_save();
  save.qua = Quality::kHigh;
  save.bgmvol = 1 / 3.0;
  callyumi(save, 5, yumikind_kani);
  save.jequip = 5;
  save.jkane = themax;
  save.jhissatu = hissatu_laser;
  save.hissatugauge = 12.345;
  save.timeattack[3] = 12345;
  save.devtflg['K' - 'A'] = true;
  save.dmaphan[14][2][9] = true;
  save.dbnakama[2].dblv = 7;
  save.dbnakamaflg[2] = true;
  return save;
}

TEST(SaveRecord, SurvivesStorageUnderItsOwnKeys) {
  const std::string json = to_json(encode_save(veteran()));
  const Record record = parse_record(json).value();
  const LoadedSave loaded = decode_save(record);
  EXPECT_EQ(loaded.save, veteran());
  EXPECT_FALSE(loaded.mended);
  EXPECT_EQ(record.size(), 27);
  // Flags and times are stored sparsely: null stands for false or 0, the tail after the last set
  // entry is left out, and devtflg is keyed by letter.
  for (const char* part :
       {R"("timeattack":[null,null,null,12345])", R"("devtflg":{"K":1})",
        R"("dbnakamaflg":[null,null,1])", R"(["どりゅう",100,100,14,14,7,0,10,25]])"}) {
    EXPECT_NE(json.find(part), std::string::npos) << part;
  }
}

TEST(SaveRecord, DamageCostsOnlyTheDamagedValue) {
  const struct {
    const char* damage;
    void (*mend)(Save&);
  } cases[] = {
      {R"({"saveflg":"yes"})", [](Save&) {}},
      {R"({"qua":3})", [](Save& s) { s.qua = Quality::kLow; }},
      {R"({"bgmvol":40})", [](Save& s) { s.bgmvol = 1; }},
      {R"({"jkane":"lots"})", [](Save& s) { s.jkane = 500; }},
      {R"({"jhpmax":0})", [](Save& s) { s.jhpmax = 1; }},
      {R"({"jexp":-4})", [](Save& s) { s.jexp = 0; }},
      {R"({"jexpmax":-1e300})", [](Save& s) { s.jexpmax = 1; }},
      {R"({"jhissatu":9})", [](Save& s) { s.jhissatu = hissatu_oikake; }},
      {R"({"jequip":99})", [](Save& s) { s.jequip = 0; }},
      {R"({"yumi":{}})", [](Save& s) { s.yumi[5] = {}, s.jequip = 0; }},
      {R"({"yumi":[[0]]})",
       [](Save& s) { s.yumi[0][yumi_kind] = 0, callyumi(s, 5, yumikind_maniawase); }},
      {R"({"yumi":[[77,-1,5,8,1,0,0,1e12]]})",
       [](Save& s) {
         s.yumi = {Bow{17, 0, 5, 8, 1, 0, 0, 999}}, s.jequip = 0;
       }},
      {R"({"ninjinlv":[9,null]})", [](Save& s) { s.ninjinlv[0] = 9; }},
      {R"({"stagedispflg":[0,0,1]})", [](Save& s) { s.stagedispflg[2] = true; }},
      {R"({"timeattack":[null,-5,"x",12345]})", [](Save&) {}},
      {R"({"dmaphan":[[1],7]})", [](Save& s) { s.dmaphan = {}; }},
      {R"({"dbnakama":[null,[5,1,0],null]})",
       [](Save& s) { s.dbnakama[1].dbhp = s.dbnakama[1].dbhpmax = s.dbnakama[2].dblv = 1; }},
  };
  for (const auto& [damage, mend] : cases) {
    Record record = parse_record(damage).value();
    // merge keeps keys that are already present, so the damaged value stays and the veteran's
    // record supplies the others.
    record.merge(encode_save(veteran()));
    Save expected = veteran();
    mend(expected);
    const LoadedSave loaded = decode_save(record);
    EXPECT_EQ(loaded.save, expected) << damage;
    EXPECT_TRUE(loaded.mended) << damage;
  }
}

TEST(SaveRecord, ValuesAboveTheirCapsAreLeftToTheRules) {
  Save save = veteran();
  // These caps belong to the game's rules, so decoding passes larger values on unchanged and
  // doesn't report a mend, unlike a volume of 40, which becomes 1.
  save.jkane = themax + 5;
  save.hissatugauge = 103;
  save.yumi[5][yumi_speed] = 13;
  const LoadedSave loaded = decode_save(encode_save(save));
  EXPECT_EQ(loaded.save, save);
  EXPECT_FALSE(loaded.mended);
}

TEST(SaveRecord, AMissingKeyGetsItsNewGameValue) {
  Record record = encode_save(veteran());
  record.erase("jkane");
  EXPECT_EQ(decode_save(record).save.jkane, 500);
  EXPECT_TRUE(decode_save(record).mended);
  // An empty record means that nothing was stored yet, so it doesn't count as damage, whereas one
  // missing key does.
  EXPECT_FALSE(decode_save({}).mended);
  EXPECT_EQ(decode_save({{"sevol", {1.0}}}).save.sevol, 0);  // the volumes go missing together
}

TEST(SaveRecord, AnUnstartedRecordGetsANewGameAndKeepsTheRest) {
  Save save = veteran();
  save.saveflg = false;
  Headless host;
  host.put_save(save);
  // Copied before the start, because starting is expected to put this very text aside under the
  // damaged name.
  const std::string original = host.shelf.texts.begin()->second;
  host.start();
  EXPECT_EQ(host.shelf.texts["vostrelkelmund_save151005.damaged-1.json"], original);
  // Assigning through the base class replaces the Progress part alone. Settings outside it, such
  // as the quality, keep the veteran's values.
  static_cast<Progress&>(save) = started_save();
  EXPECT_EQ(host.game().s, save);
  EXPECT_EQ(host.game().s.yumi, (Bag{Bow{1, 0, 5, 8, 1}}));
  EXPECT_EQ(host.display.quality, Quality::kHigh);
}

}  // namespace
}  // namespace vostrel
