/*
 * Tests the machine's bow screens: buying, equipping, special moves, selling, strengthening and
 * combining. A record with chosen bows and money is loaded, errands tap through the screens, and
 * the record is compared before and after. Refused actions are tested by comparing the whole
 * record, so that any side effect shows. Prices are pinned by giving exactly enough money or one
 * less. Two helpers read the drawn texts and pixels to check the lists and the panel around them.
 */
#include <gmock/gmock.h>

#include <initializer_list>

#include "core/bows.h"
#include "support/errands.h"

namespace vostrel {
namespace {

using testing::ElementsAre;

Save with_bows(std::initializer_list<int> kinds, Amount money) {
  Save save = started_save();
  int place = 0;
  // Bows fill the bag from place 0 in the order given. A 0 in the list stands for a place left
  // empty, which is how the tests make a gap.
  for (const int kind : kinds) callyumi(save, place++, kind);
  save.jkane = money;
  return save;
}

// The lines from the bow's name on.
std::vector<std::string> list_under(const Headless& host, TextView name) {
  std::vector<std::string> lines;
  for (const auto& line : host.reader.texts) {
    // Once the name has been found, the list is no longer empty and each later line is taken too.
    // If the name is not on screen, the result is empty.
    if (line.text.starts_with(name) || !lines.empty()) lines.push_back(to_utf8(line.text));
  }
  return lines;
}

// The panel's left border runs unbroken past the lowest line of text, and no line reaches the
// right one.
void expect_framed(const Headless& host) {
  constexpr int kBorderX = 262;
  double bottom = 0;
  for (const auto& line : host.reader.texts) {
    EXPECT_LE(line.x + kGlyphSize * static_cast<double>(line.text.size()), kBorderX)
        << to_utf8(line.text);
    bottom = std::max(bottom, line.y + kGlyphSize);
  }
  const auto& pixels = host.game().screen.bmp_data;
  for (int y = 100; y < bottom; ++y) {
    // A fatal assertion leaves just this helper, so a caller's loop goes on with its next step
    // after a broken border.
    ASSERT_EQ(pixels[y * yoko + 16], pixels[100 * yoko + 16]) << "at y " << y;
  }
}

TEST(Machine, BuysIntoTheFirstFreePlaceUntilMoneyOrRoomRunsOut) {
  Headless host;
  Save& save = host.game().s;
  // Places 3 and 7 are free, and the money covers exactly one bow at 300. The purchase goes into
  // the gap, and the equipped bow stays as it was.
  host.start_at_home(with_bows({1, 1, 1, 0, 1, 1, 1}, 300));
  host.game().home.jihanlineup = {yumikind_simasima, yumikind_simasima, yumikind_simittareta};
  open_screen(host, menuphase_kau);
  host.save_frame("buy");
  buy(host, 0);
  EXPECT_EQ(save.yumi[3][yumi_hiryobonus], 3);
  EXPECT_EQ(save.jkane, 0);
  EXPECT_EQ(save.jequip, 0);

  save.jkane = 299;
  Save before = save;
  // The two refusals have different causes: the first slot has been emptied by the earlier
  // purchase, and the second costs 300 against 299.
  buy(host, 0);  // sold out
  buy(host, 1);  // one short
  EXPECT_EQ(save, before);

  save.jkane = 1000;
  buy(host, 1);
  EXPECT_EQ(save.yumi[7][yumi_kind], yumikind_simasima);
  before = save;
  // The purchase before this one took place 7, the last free one, so with money still in hand the
  // lack of room is what stops this.
  buy(host, 2);
  EXPECT_EQ(save, before);
  EXPECT_TRUE(host.reader.shows(u"もちものがいっぱい"));
  host.save_frame("buy-full");
}

TEST(Machine, EquipsABowAndListsItWithItsCaps) {
  Save start = with_bows({yumikind_maniawase, yumikind_hone}, 0);
  start.yumi[1][yumi_lv] = 2;
  // The speed is set one above its cap of 12. Equipping brings it down in the record itself, and
  // the star in the list marks a value at its cap.
  start.yumi[1][yumi_speed] = 13;
  start.yumi[1][yumi_dmg_max] = 100000;
  Headless host;
  const Game& game = host.game();
  host.start_at_home(start);
  // Place 2 holds no bow, so choosing it leaves the record as it was.
  equip(host, 2);
  EXPECT_EQ(game.s, start);
  host.save_frame("equip");
  equip(host, 1);
  EXPECT_EQ(game.rabbit.jya, 11);
  EXPECT_THAT(list_under(host, u"ほねゆみ"),
              ElementsAre("ほねゆみ+2", "*すきる*", "だめーじ 7~100007", "やのはやさ 12*",
                          "やのほんすう+ 1ほん", testing::_, testing::_));
  EXPECT_EQ(game.s.yumi[1][yumi_speed], 12);
}

TEST(Machine, OffersOnlyTheSpecialMovesLearned) {
  Headless host;
  Save& save = host.game().s;
  host.start_at_home();
  open_machine(host);
  // This is the spot of the special move button. As long as no move has been learned, it is not
  // drawn and a tap there does nothing.
  host.tap(196, 108);
  EXPECT_TRUE(host.reader.shows(u"じはんきです") && !host.reader.shows(u"ひっさつわざ"));
  save.jhissatuoboe[hissatu_mukuri] = true;
  host.step();
  host.save_frame("menu");
  choose_special_move(host, hissatu_mukuri);
  // The laser has not been learned, so asking for it keeps the earlier choice.
  choose_special_move(host, hissatu_laser);
  EXPECT_EQ(save.jhissatu, hissatu_mukuri);
  host.save_frame("special");
  choose_special_move(host, hissatu_none);
  EXPECT_EQ(save.jhissatu, hissatu_none);
}

TEST(Machine, SellsAfterThreeQuestionsButNeverTheEquippedBow) {
  Save start = with_bows({yumikind_maniawase, yumikind_simittareta, yumikind_kani}, 0);
  start.yumi[1][yumi_lv] = 1;
  // A level this high makes the sale worth more than the purse can hold, and the money ends at
  // themax.
  start.yumi[2][yumi_lv] = 9'000'000;
  Headless host;
  const Save& save = host.game().s;
  host.start_at_home(start);
  sell(host, 0);
  host.save_frame("sell");
  tap_bag_place(host, 1);
  tap_caption(host, u"はい");
  tap_caption(host, u"はい");
  EXPECT_TRUE(host.reader.shows(u"ほんとうに?"));
  host.save_frame("sell-really");
  // Walking out of the machine's range at the last question drops the sale. On return the screen
  // starts without a question, and nothing has been sold.
  walk_to(host, 265);
  open_screen(host, menuphase_uru);
  EXPECT_FALSE(host.reader.shows(u"うるの?"));
  EXPECT_EQ(save, start);

  sell(host, 1);
  EXPECT_TRUE(is_empty(save.yumi[1]));
  EXPECT_EQ(save.jkane, 187);
  EXPECT_EQ(host.game().machine.menuphase, menuphase_start);
  sell(host, 2);
  EXPECT_EQ(save.jkane, themax);
}

TEST(Machine, StrengthensUpToTheCapWhileTheMoneyLasts) {
  Headless host;
  const Save& save = host.game().s;
  const Bow& bow = save.yumi[0];
  host.start_at_home(with_bows({yumikind_maniawase}, 2500));
  // Each step adds 2 until 12, where 11 gains just 1. The seventh try finds the speed at its cap
  // and costs nothing.
  for (const int speed : {3, 5, 7, 9, 11, 12, 12}) {
    strengthen(host, 2);
    EXPECT_EQ(bow[yumi_speed], speed);
  }
  // The price starts at 50 and grows by 75 with each level, so the six paid steps cost 1425 and
  // leave 1075.
  EXPECT_EQ(save.jkane, 2500 - (50 + 125 + 200 + 275 + 350 + 425));
  EXPECT_TRUE(host.reader.shows(u"やのはやさ 12*"));
  host.step(60);
  host.save_frame("strengthen");
  // The next two cost 500 and 575, which uses up the 1075 exactly. The third cannot be paid, and
  // the bow stays at +8.
  for (const int button : {0, 1, 0}) strengthen(host, button);
  EXPECT_TRUE(host.reader.shows(u"まにあわせのゆみ+8") && host.reader.shows(u"だめーじ 8~22"));
  EXPECT_EQ(save.jkane, 0);
}

TEST(Machine, CombinesIntoTheFirstBowOnceTheFeeIsThere) {
  // The fee is 1000 plus ten for each level of both bows: 3 + 5 levels make 1080, one more than
  // the money here.
  Save start = with_bows({yumikind_sango, 0, yumikind_gonbuto}, 1079);
  start.yumi[0][yumi_lv] = 3;
  start.yumi[0][yumi_shuchu] = 10;
  start.yumi[0][yumi_honsu] = 4;
  start.yumi[2][yumi_lv] = 5;
  Headless host;
  Game& game = host.game();
  host.start_at_home(start);
  // The first place named is the bow that remains. The preview marks changed values with >, and
  // the new level is 3 + 5 + 1 = 9. It lists a spread of ten, though the ten set above was given
  // to the other bow, as focus.
  combine(host, 2, 0);
  EXPECT_THAT(list_under(host, u"ごんぶとゆみ"),
              ElementsAre("ごんぶとゆみ+9", "*すきる*", "だめーじ >9~19", "やのはやさ 3",
                          "かくさん >10ほん*", "やのほんすう+ >4ほん", "かねが", "たりぬ"));
  host.save_frame("combine-poor");
  tap_back(host);
  // An empty place cannot be picked, and the bow picked first cannot be its own partner, so the
  // screen still asks for the second one.
  for (const int place : {1, 2, 2, 1}) tap_bag_place(host, place);
  EXPECT_TRUE(host.reader.shows(u"*2こめをえらんで*"));
  host.save_frame("combine-pick");
  EXPECT_EQ(game.s, start);

  game.s.jkane = 1080;
  // The equipped bow in place 0 is used up, so the combined bow in place 2 becomes the equipped
  // one and its arrows are refilled: 10 + 4 = 14.
  game.rabbit.jya = 0;
  combine(host, 2, 0);
  EXPECT_EQ(game.s.yumi[2], (Bow{yumikind_gonbuto, 9, 9, 10, 3, 10, 0, 4}));
  EXPECT_EQ(game.s.yumi[0], Bow{});
  EXPECT_EQ(game.s.jequip, 2);
  EXPECT_EQ(game.s.jkane, 0);
  EXPECT_EQ(game.rabbit.jya, 14);
  host.step(18);
  host.save_frame("combine-done");
  tap_caption(host, u"やった");
  EXPECT_TRUE(host.reader.shows(u"*1こめをえらんで*"));
}

// Levels far beyond play, such as an old record may hold: a price that wrapped round would come
// cheap, or even pay.
TEST(Machine, PricesOfHugeLevelsStayOutOfReach) {
  Save start = with_bows({yumikind_maniawase, yumikind_maniawase}, themax);
  // Strengthening costs 75 * 30,000,000 + 50 = 2,250,000,050 and combining 10 * 230,000,000 + 1000
  // = 2,300,001,000. Both exceed the largest signed 32-bit number, 2,147,483,647.
  start.yumi[0][yumi_lv] = 30'000'000;
  start.yumi[1][yumi_lv] = 200'000'000;
  Headless host;
  host.start_at_home(start);
  strengthen(host, 0);
  EXPECT_TRUE(host.reader.shows(u"きょうかひ 2250000050えん"));
  combine(host, 1, 0);
  EXPECT_TRUE(host.reader.shows(u"ごうせいひ 2300001000えんなり"));
  EXPECT_TRUE(host.reader.shows(u"たりぬ"));
  EXPECT_EQ(host.game().s, start);
}

TEST(Machine, PanelHoldsEveryDescriptionAndGrowsUnderEveryList) {
  Headless host;
  Bow& bow = host.game().s.yumi[0];
  host.start_at_home(with_bows({yumikind_maniawase, yumikind_maniawase}, 5000));
  open_screen(host, menuphase_soubi);
  host.step(60);
  for (int kind = 1; kind <= kBowKindCount; ++kind) {
    bow[yumi_kind] = kind;
    // The loop number serves both as bow kind and as slot. Slots raised in earlier rounds stay at
    // their maximum, so the list grows while the descriptions change.
    if (kind < yumi_last && kind != yumi_shuchu) bow[kind] = kBowSlots[kind].yumimax;
    host.step();
    expect_framed(host);
  }
  EXPECT_TRUE(host.reader.shows(u"どくだめーじ 8かい*"));
  host.save_frame("equip-long");
  open_screen(host, menuphase_gousei);
  tap_bag_place(host, 1);
  tap_bag_place(host, 0);
  EXPECT_TRUE(host.reader.shows(u"どくだめーじ >8かい*"));
  expect_framed(host);
  host.save_frame("combine-long");
}

}  // namespace
}  // namespace vostrel
