/*
 * Plays dungeon battles in a headless host: the tests script dice, press keys and step frames,
 * then read the outcome from the fight, the save and the screen. The fixture's helpers build on
 * one another: meet_two or meet_boss starts a fight, give_turn hands a unit the turn, act adds
 * dice and keys, and play_out runs the results to their end. Scripted dice go to whatever asks for
 * them next, so those for the hero and his companions are queued after give_turn, while those for
 * a monster come before it, because a monster acts within that very step.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/bows.h"
#include "dungeon/battle/monster_turn.h"
#include "dungeon/battle/monsters.h"
#include "dungeon/underground.h"

namespace vostrel {
namespace {

using testing::ElementsAre;

class DungeonBattle : public Underground {
 protected:
  // Runs the first frame of an encounter on the top floor: a soul flame and a skeleton.
  void meet_two() {
    rolls({{0, 3}, {1, 3}, {0, 2}, {1, 2}});
    dungeon.dungeenc = 11;
    host.step();
  }

  void meet_boss(int floor, Spot spot) {
    dungeon.dbbossflg = true;
    go(floor, spot);
  }

  // Gives a unit the turn, whatever was going on.
  void give_turn(int unit) {
    fight.derudo = 0;
    fight.dbima = (unit + fight.dbzenninzu() - 1) % fight.dbzenninzu();
    fight.db = db_ban;
    host.step();
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const result::Entry& entry : fight.dbke) {
      if (const auto* message = std::get_if<result::Message>(&entry)) {
        texts.push_back(to_utf8(message->text));
      }
    }
    return texts;
  }

  std::vector<Amount> damages() const {
    std::vector<Amount> amounts;
    for (const result::Entry& entry : fight.dbke) {
      if (const auto* attack = std::get_if<result::Attack>(&entry))
        amounts.push_back(attack->damage);
    }
    return amounts;
  }

  // Lets the action just chosen play out, and returns what it said.
  std::vector<std::string> play_out() {
    // The messages are taken before any frame runs, because the results change as the battle moves
    // on. The wait also ends when the battle itself is over, since the fight's state may then
    // never leave these two values.
    std::vector<std::string> said = messages();
    host.step_until([&] {
      return dungeon.dungephase != dungephase_battle ||
             (fight.db != db_kekka && fight.db != db_sinda);
    });
    return said;
  }

  std::vector<std::string> act(int unit, std::initializer_list<Position> keys,
                               std::initializer_list<std::pair<int, int>> dice = {}) {
    give_turn(unit);
    rolls(dice);
    for (const Position key : keys) press(key);
    return play_out();
  }

  // Leaves one monster with 1 hp, so whichever way the dice fall the hero's shot ends the battle.
  // Those set to 0 here are announced as fallen together with the last. It stops as db_sinda
  // begins, so the caller can still queue dice for the rewards.
  void win_with_one_shot() {
    for (int unit = fight.dbmikazu; unit < fight.dbzenninzu(); ++unit) fight.dbunit[unit].hp = 0;
    fight.dbunit.back().hp = 1;
    give_turn(0);
    press(key::kUpperLeft);
    host.step_until([&] { return fight.db == db_sinda; });
  }

  Fight& fight = dungeon.fight;
  // Refers to the slot equipped when the fixture is built; a later change of jequip would not move
  // it.
  Bow& bow = equipped_bow(save);
};

TEST_F(DungeonBattle, TheBossGroupRisesBehindTheCurtainInARow) {
  meet_boss(6, {2, 3});
  EXPECT_TRUE(host.audio.playing(bgm_sentau));
  std::vector<std::pair<std::string, int>> row;
  for (const BattleUnit& unit : fight.dbunit) row.emplace_back(to_utf8(unit.name), unit.dbx);
  using testing::Pair;
  EXPECT_THAT(row, ElementsAre(Pair("ごさく", 0), Pair("ぞんびA", 66),
                               Pair("じゃいあんとちていぞんび", 118), Pair("ぞんびB", 202)));
  host.step(6);
  host.save_frame("curtain");
  // The frame counts are totals since the meeting. derudo falls by one a frame from 9 at frame 23
  // to 0 at frame 32, and the first turn comes nine frames later.
  EXPECT_EQ(7 + host.step_until([&] { return fight.derudo < 10; }), 23);
  EXPECT_EQ(23 + host.step_until([&] { return fight.derudo == 0; }), 32);
  // This roll decides who begins: 3 out of four units leads to the hero.
  rolls({{3, 4}});
  EXPECT_EQ(32 + host.step_until([&] { return fight.db != db_deru; }), 41);
  EXPECT_TRUE(host.reader.shows(u"ごさく の ばん"));
}

TEST_F(DungeonBattle, TheHeroShootsByHisBow) {
  meet_boss(10, {8, 8});
  // The starting bow does 5 plus a roll below 8, here 5 + 2 = 7. The roll of 1 among five monsters
  // picks the second, which is unit 2 because the hero is unit 0.
  EXPECT_THAT(act(0, {key::kUpperLeft}, {{2, 8}, {1, 5}}),
              ElementsAre("ごさく は やを1ほん はなった!",
                          "ぽるたーがいすとAに1ほんあたって\n7のだめーじ!"));
  EXPECT_EQ(fight.dbunit[2].hp, 293);

  bow[yumi_kakusan] = 3;
  fight.dbunit[1].hp = 0;
  // With unit 1 fallen, the three target rolls count just the four still standing: 3 is unit 5, 1
  // is unit 3, and 3 is unit 5 again. The damage rolls follow in monster order, not arrow order: 5
  // + 7 = 12 for unit 3, then (5 + 0) + (5 + 1) = 11 for unit 5.
  EXPECT_THAT(act(0, {key::kUpperLeft}, {{3, 4}, {1, 4}, {3, 4}, {7, 8}, {0, 8}, {1, 8}}),
              ElementsAre("ごさく は やを3ほん かくさんはっしゃした!",
                          "だいおんりょうに1ほんあたって\n12のだめーじ!",
                          "うぃすぷBに2ほんあたって\n11のだめーじ!"));

  bow[yumi_shuchu] = 8;
  // A volley can't use more arrows than are left: after 1 and 3 of the ten, 6 remain. The next
  // attack finds none and gathers 9 instead, and one more brings the count back to 10.
  EXPECT_EQ(act(0, {key::kUpperLeft})[0], "ごさく は やを6ほん かくさんはっしゃした!");
  EXPECT_THAT(act(0, {key::kUpperLeft}, {{1, 7}}),
              ElementsAre("やがなかったので、あつめます。\nごさく は やを9ほんひろった!"));
  EXPECT_THAT(act(0, {key::kUpperRight}), ElementsAre("ごさく は やを1ほんひろった!"));
  EXPECT_EQ(dungeon.dbya, 10);
}

TEST_F(DungeonBattle, SkillsNeedTheirLevelAndTheirMp) {
  recruit_both();
  doryu.dblv = 5;
  doryu.dbmp = 9;
  meet_boss(10, {8, 8});
  give_turn(2);
  host.save_frame("five-monsters");
  // The first key opens the skills. The second picks one that costs 10 MP, one more than he has,
  // and the third an entry he hasn't learned, so the list must stay open after both.
  for (const Position key : {key::kUpperRight, key::kUpperRight, key::kLowerLeft}) press(key);
  EXPECT_EQ(fight.db, db_mikatawaza);
  EXPECT_TRUE(host.reader.shows(u"いわなげ"));
  EXPECT_FALSE(host.reader.shows(u"ひをふく"));
  host.save_frame("battle-skills");
  press(key::kLowerRight);
  EXPECT_EQ(fight.db, db_mikata);
}

TEST_F(DungeonBattle, EachCompanionAttackHasItsDamageAndItsCost) {
  struct Case {
    int unit;
    std::vector<Position> keys;
    int cost;
    std::vector<Amount> highest;
  };
  const Case cases[] = {
      {1, {key::kUpperLeft}, 0, {31}},
      {1, {key::kUpperRight, key::kLowerLeft}, 10, {31, 31, 31, 31, 31, 31}},
      {2, {key::kUpperRight, key::kUpperLeft}, 5, {55}},
      {2, {key::kUpperRight, key::kUpperRight}, 10, {179}},
      {2, {key::kUpperRight, key::kLowerLeft}, 10, {113, 113, 113}},
  };
  recruit_both();
  meet_boss(14, {4, 4});
  for (const Case& attack : cases) {
    Companion& mole = save.dbnakama[attack.unit];
    // Restored for each case, because the attack before may have spent the MP.
    mole.dblv = mole.dbmp = 10;
    give_turn(attack.unit);
    // Rolls of 0.999 give the top of each range, so the expected values are the highest damages.
    // Twelve are enough for six hits with a target and a damage each.
    host.system.next_randoms.assign(12, 0.999);
    for (const Position key : attack.keys) press(key);
    // Read before play_out, while the results of the attack are still in the list.
    EXPECT_EQ(damages(), attack.highest);
    play_out();
    EXPECT_EQ(mole.dbmp, 10 - attack.cost);
  }
  host.save_frame("last-boss");
}

TEST_F(DungeonBattle, AHeavyBlowOnALongNameStaysOnTheScreen) {
  recruit_both();
  moru.dbstr = 100;
  meet_boss(6, {2, 3});
  // 100 + 0 damage falls on the second of three monsters. The line breaks after the long name,
  // where a short name would keep the number beside it.
  EXPECT_EQ(act(1, {key::kUpperLeft}, {{0, 7}, {1, 3}})[1],
            "じゃいあんとちていぞんび に\n100 の だめーじ!");
}

TEST_F(DungeonBattle, DishesServeThePartyAndNeverTheMonsters) {
  save.ditemnum = {1, 0, 1, 2};
  save.dbnakamaflg[kDoryu] = true;
  doryu.dbhp = 0;
  doryu.dbmp = 10;
  game.rabbit.jhp = 950;
  meet_two();
  fight.dbunit[2].hp = 0;
  const auto serve = [&](DishNumber dish) { return act(0, {key::kLowerLeft, key::dish(dish)}); };
  EXPECT_THAT(serve(kSmallHeal),
              ElementsAre("ごさく は だいこん をだしでにこんだ!", "ごさく は 50 かいふく!"));
  EXPECT_THAT(serve(kRevival),
              ElementsAre("ごさく は ぽてとさらだ をつくった!", "どりゅう は たちあがった!"));
  EXPECT_EQ(doryu.dbhp, 50);
  // The companion was down when the battle began, yet the next turn is his as soon as he is
  // raised.
  host.step();
  EXPECT_TRUE(host.reader.shows(u"どりゅう の ばん"));
  // The message names the full 7, but the MP stops at its maximum: 10 + 7 is held at 14.
  EXPECT_EQ(serve(kMpDish).back(), "どりゅう はMPを 7 かいふく!");
  EXPECT_EQ(doryu.dbmp, 14);
  // With nobody down, the dish is still used up and only the cooking is reported. The big heal, of
  // which there is none, does nothing at all.
  EXPECT_EQ(serve(kRevival).size(), 1U);
  EXPECT_THAT(serve(kBigHeal), testing::IsEmpty());
  EXPECT_THAT(save.ditemnum, testing::Each(0));
  host.save_frame("battle-items");
}

TEST_F(DungeonBattle, AHeroAloneFeedsNoMonsterStandingWhereTheCompanionsWouldBe) {
  save.ditemnum = {1, 0, 1, 1};
  game.rabbit.jhp = 950;
  meet_two();
  // Without companions the monsters start at unit 1, so units 1 and 2 are the fallen and the
  // wounded monster that a dish must not reach.
  ASSERT_EQ(fight.dbmikazu, 1);
  fight.dbunit[1].hp = 0;
  fight.dbunit[2].hp = 10;
  const auto serve = [&](DishNumber dish) { return act(0, {key::kLowerLeft, key::dish(dish)}); };
  EXPECT_THAT(serve(kSmallHeal),
              ElementsAre("ごさく は だいこん をだしでにこんだ!", "ごさく は 50 かいふく!"));
  EXPECT_EQ(serve(kMpDish).size(), 1U);
  EXPECT_EQ(serve(kRevival).size(), 1U);
  EXPECT_EQ(fight.dbunit[1].hp, 0);
  EXPECT_EQ(fight.dbunit[2].hp, 10);
}

TEST_F(DungeonBattle, TheEarthWallWearsWithEveryHit) {
  recruit_both();
  moru.dblv = 5;
  meet_boss(14, {4, 4});
  act(1, {key::kUpperRight, key::kUpperRight});
  const auto sweep_of_80s = [&] {
    // Each hit would do 50 + 30 = 80 without the wall.
    rolls({{5, 10}, {30, 50}, {30, 50}, {30, 50}});
    give_turn(4);
    // Drops the rolls left over when the sweep finds just two targets, so that they can't shift
    // the next one.
    host.system.next_randoms.clear();
    return damages();
  };
  // The wall halves the first hit and lets 5% more through with each one: 80 * 0.50 = 40, 80 *
  // 0.55 = 44, 80 * 0.60 = 48. After ten hits it is gone, and the eleventh does the full 80.
  EXPECT_THAT(sweep_of_80s(), ElementsAre(40, 44, 48));
  play_out();
  EXPECT_THAT((std::array{game.rabbit.jhp, moru.dbhp, doryu.dbhp}), ElementsAre(960, 56, 52));
  fight.dbunit[1].hp = 0;
  // These sweeps are not played out. Their damage is worked out and the wall wears, but the mole
  // with 52 hp left isn't felled by the hit for 56 and stays a target for the next sweep.
  EXPECT_THAT(sweep_of_80s(), ElementsAre(52, 56));
  EXPECT_THAT(sweep_of_80s(), ElementsAre(60, 64));
  EXPECT_THAT(sweep_of_80s(), ElementsAre(68, 72));
  EXPECT_THAT(sweep_of_80s(), ElementsAre(76, 80));
  EXPECT_EQ(fight.dbkabe, 0);
}

TEST_F(DungeonBattle, EveryMonsterKeepsToItsHitsAndItsDamage) {
  struct Habits {
    std::set<std::size_t> hits;  // in a turn against a party of three
    Amount least;
    Amount most;
  };
  const Habits expected[kMonsterKindCount] = {
      {{0, 1}, 3, 5},         {{0, 1, 3}, 5, 14}, {{0, 1, 3}, 9, 24},
      {{0, 1, 3}, 10, 44},    {{1}, 5, 7},        {{1}, 20, 29},
      {{1}, 50, 61},          {{0, 1}, 5, 9},     {{0, 1}, 20, 29},
      {{0, 1}, 40, 54},       {{1}, 3, 6},        {{1}, 20, 26},
      {{1}, 30, 129},         {{1, 2}, 15, 29},   {{1, 2, 3, 4}, 30, 59},
      {{1, 3, 4, 5}, 50, 999}};
  recruit_both();
  meet_two();
  // Slot 3 is the first after the party of three. One unit takes on each kind in turn, with the
  // strength and range that kind has in dblist.
  fight.dbima = 3;
  for (int kind = 0; kind < kMonsterKindCount; ++kind) {
    SCOPED_TRACE(kind);
    BattleUnit& monster = fight.dbunit[3];
    monster.dbbanme = kind;
    monster.strength = dblist[kind].base;
    monster.range = dblist[kind].range;
    std::set<std::size_t> hits;
    std::set<Amount> seen;
    // The checks want the exact lowest and highest damage to turn up, so there must be enough
    // turns for both. One kind needs far more than 2000 to reach its rarest values.
    for (int turn = 0; turn < (kind == mon_longest_roll ? 50000 : 2000); ++turn) {
      fight.dbke.clear();
      // Called directly, without frames, so the damage is not played out and the party stays
      // complete for thousands of turns. The results must be cleared each time, or the hits of
      // earlier turns would be counted again.
      take_monster_turn(game);
      const std::vector<Amount> dealt = damages();
      hits.insert(dealt.size());
      seen.insert(dealt.begin(), dealt.end());
    }
    EXPECT_EQ(hits, expected[kind].hits);
    EXPECT_EQ(*seen.begin(), expected[kind].least);
    EXPECT_EQ(*seen.rbegin(), expected[kind].most);
  }
}

TEST_F(DungeonBattle, ABlowMeantForTheFallenGoesToTheNextWhoStands) {
  recruit_both();
  moru.dbhp = 0;
  meet_two();
  // The skeleton does 5 + 2 = 7. The last roll names unit 1, who is down, so the blow moves on to
  // unit 2.
  rolls({{5, 10}, {2, 3}, {1, 3}});
  give_turn(4);
  EXPECT_THAT(play_out(), ElementsAre("すかる の ほねほねけん!", "どりゅう に 7 の だめーじ!"));
  act(0, {key::kUpperRight});
  host.step();
  // The turn order skips the fallen in the same way, from the hero straight to unit 2.
  EXPECT_EQ(fight.dbima, 2);
}

TEST_F(DungeonBattle, AMessageWaitsUnlessItIsTappedAway) {
  meet_two();
  give_turn(0);
  fight.db = db_kekka;
  // Both messages have the same text, so dbkeyomi is what tells them apart. The first passes by
  // itself after 33 frames; for the second, one tap leaves the whole text on the screen and
  // another moves on.
  fight.dbke.assign(2, result::Message{Text(20, u'あ')});
  EXPECT_EQ(host.step_until([&] { return fight.dbkeyomi == 1; }), 33);
  press(key::kNext);
  EXPECT_TRUE(host.reader.shows(Text(20, u'あ')));
  press(key::kNext);
  EXPECT_EQ(fight.dbkeyomi, 2);
}

TEST_F(DungeonBattle, FlightFromABossLeavesItWaiting) {
  meet_boss(10, {8, 8});
  // A roll of 29 out of 100 fails and 30 succeeds, which pins the limit from both sides.
  EXPECT_THAT(act(0, {key::kLowerRight}, {{29, 100}}),
              ElementsAre("にげだした!", "しかしまわりこまれた!"));
  EXPECT_EQ(dungeon.dungephase, dungephase_battle);
  act(0, {key::kLowerRight}, {{30, 100}});
  // Flight puts the hero one square short of the boss at (8, 8), so a single step to the right
  // meets it again. After the victory he stands on that square.
  EXPECT_EQ(dungeon.here(), (Spot{8, 7}));
  EXPECT_TRUE(host.audio.playing(bgm_rabidan));

  press(key::kRight);
  host.step();
  ASSERT_EQ(fight.db, db_deru);
  EXPECT_EQ(fight.dbunit[3].dbbanme, mon_vengeful_ghost);
  win_with_one_shot();
  play_out();
  press(key::kNext);
  host.step(2);
  EXPECT_EQ(dungeon.dungephase, dungephase_map);
  EXPECT_EQ(dungeon.here(), (Spot{8, 8}));
}

TEST_F(DungeonBattle, VictoryPaysAndItsTapWritesTheRecord) {
  meet_two();
  win_with_one_shot();
  EXPECT_THAT(play_out(), ElementsAre("ひとだま は たおれた!\nすかる は たおれた!"));
  EXPECT_EQ(to_utf8(fight.comamoji), "かち\n8のおかねと\n6のけいけんちをえた");
  EXPECT_EQ(host.audio.music, "SE_gatyakon");
  // The money is announced, but the stored record still has the old 500 until the tap.
  EXPECT_EQ(host.stored_save().value_or(Save{}).jkane, 500);
  press(key::kNext);
  EXPECT_EQ(host.stored_save(), save);
  EXPECT_EQ(save.jkane, 508);
  EXPECT_EQ(save.jexp, 6);
  EXPECT_EQ(moru.dbexp, 0);  // who has not joined
}

TEST_F(DungeonBattle, ACompanionGainsOneLevelAVictoryEvenWhenFallen) {
  recruit_both();
  // Members not named keep their defaults. He is down and has five times the experience he needs,
  // so a rise by more than one level would show.
  moru = {.dbhp = 0, .dbmpmax = 12, .dblv = 4, .dbexp = 200, .dbexpmax = 40};
  // 4 + 6 = 10 just meets the need, and that is enough for a level.
  doryu.dbexp = 4;
  meet_two();
  win_with_one_shot();
  host.step(10);
  // Queued late, so that the last shot can't use up the rolls meant for the level.
  rolls({{9, 10}, {4, 5}, {3, 10}});
  play_out();
  // 200 + 6 - 40 leaves 166, still more than the new need of 60, yet the level goes from 4 to 5
  // only. The hp and MP are filled to their new maximums, which also puts the fallen back on his
  // feet.
  EXPECT_EQ(moru, (Companion{119, 119, 23, 23, 5, 166, 60, 34}));
  EXPECT_THAT(to_utf8(fight.comamoji),
              testing::EndsWith("\nもーる は れべるあっぷ した!\n*あたらしい わざを おぼえた*"
                                "\nどりゅう は れべるあっぷ した!"));
  host.save_frame("victory");
}

TEST_F(DungeonBattle, TheLargestNumbersThatARecordCanHoldDoNotOverflow) {
  // Even at the lowest damage, 999 arrows at 999,999,999 each come to about 10^12, far beyond 32
  // bits. The target must end at exactly 0 hp, not below it or wrapped round.
  bow[yumi_dmg_min] = bow[yumi_dmg_max] = 999'999'999;
  bow[yumi_shuchu] = dungeon.dbya = dungeon.dbyamax = 999;
  meet_boss(14, {4, 4});
  act(0, {key::kUpperLeft});
  EXPECT_EQ(std::count_if(fight.dbunit.begin(), fight.dbunit.end(),
                          [](const BattleUnit& unit) { return unit.hp == 0; }),
            1);
}

}  // namespace
}  // namespace vostrel
