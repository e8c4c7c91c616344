#pragma once

#include <array>

#include "core/text.h"

// What is said underground. A page has at most five lines of 23 characters. The underground people
// deny being moles, but end their sentences with a mole's "mogu".
namespace vostrel {

// The unused ones are empty.
using EventPages = std::array<TextView, 4>;

namespace talk {

// Who they are, and that the dead will not stay buried. Carrots would have been a bumper crop.
constexpr EventPages kWelcome{
    u"くらやみに、なにかがたっている。\n"
    u"どうみても、もぐらだ。",

    u"ちていじん:\n"
    u" こんにちは。もぐらじゃないもぐ。",

    u"ちていじん:\n"
    u" ここは、われらちていじんのすみか。\n"
    u" ひあたりなし、まどなし、しっけあり。\n"
    u" じまんのわがやもぐ。",

    u"ちていじん:\n"
    u" でもさいきん、しんだひとがおきてきて\n"
    u" みんなにかみつくもぐ。\n"
    u" うめても、うめても、でてくるもぐ。\n"
    u" おいもだったら、だいほうさくもぐ。"};

// O gods, O holy potato: if they must bite, let them start next door.
constexpr EventPages kPrayer{
    u"ちていじん:\n"
    u" かみさま、ほとけさま、おいもさま。\n"
    u" かじるなら、どうかおとなりから..."};

// The sun is always looking down on people.
constexpr EventPages kSun{
    u"ちていじん:\n"
    u" おひさまは、きらいもぐ。\n"
    u" いつも、うえからめせんだもぐ。"};

// In the south, bride and groom dig toward each other. They usually miss, and marry whoever they
// run into.
constexpr EventPages kWedding{
    u"ちていじん:\n"
    u" ここだけのはなし、きくもぐ?",

    u"ちていじん:\n"
    u" みなみのちていじんの、けっこんしきは\n"
    u" ふたりが、はしとはしからあなをほって\n"
    u" まんなかで、であうきまりもぐ。",

    u"ちていじん:\n"
    u" でも、たいていすれちがうもぐ。\n"
    u" だから、さいしょにぶつかったひとと\n"
    u" なにくわぬかおで、けっこんするもぐ。\n"
    u" うちのとうさんも、それもぐ。"};

// He takes the ears for shoots. He grows sprouts from bartered soybeans, and dreads their greening.
constexpr EventPages kSprouts{
    u"ちていじん:\n"
    u" やあ。あたまから2ほん、めがでてるもぐ。",

    u"ちていじん:\n"
    u" いしころとこうかんしただいずで\n"
    u" もやしをそだてているもぐ。\n"
    u" ひにあてると、みどりになる?こわいもぐ。"};

// Bones turn up, even without digging. The flutes made of them play by themselves at night.
constexpr EventPages kBones{
    u"ちていじん:\n"
    u" このへんは、ほるとほねがでるもぐ。\n"
    u" ほらなくても、あるいてくるもぐ。",

    u"ちていじん:\n"
    u" もったいないから、ふえにしたもぐ。\n"
    u" よなかに、かってになりだすから\n"
    u" れんしゅういらずで、べんりもぐ。"};

// Burdock: slim, yet deep. That is the kind of grown-up to be.
constexpr EventPages kBurdock{
    u"ちていじん:\n"
    u" ごぼうはえらい。ほそいのに、ふかい。\n"
    u" ああいうおとなに、なりたいもぐ。"};

// The spirits down here are worse than upstairs. The chairman of the Ghost Watch, whose members
// have all gone over to being watched.
constexpr EventPages kGhostWatch{
    u"ちていじん:\n"
    u" ここのあくりょうは、うえのかいより\n"
    u" たちがわるいもぐ。いえごと、おそうもぐ。",

    u"ちていじん:\n"
    u" わたしは、あくりょうみはりのかいの\n"
    u" かいちょうもぐ。ほかのかいいんは\n"
    u" みんな、みはられるがわになったもぐ。"};

// No harvest festival, after a year of practising pounding rice cakes.
constexpr EventPages kNoFestival{
    u"ちていじん:\n"
    u" ことしのしゅうかくさいは、なしもぐ。\n"
    u" もちつきのすぶり、1ねんもしたのに..."};

// "Ageru" is both to fry and to give: he is doing the one and will not do the other.
constexpr EventPages kFrying{
    u"ちていじん:\n"
    u" さつまいもをあげてるもぐ。あげないもぐ。"};

// He watched the king land head first, from below. May the crown come back: on the new king its
// ear holes just let the rain in.
constexpr EventPages kOldKing{
    u"ちていじん:\n"
    u" あっ、ちじょうの、まえのおうさまもぐ!\n"
    u" すなはまにささるとこ、したからみたもぐ。",

    u"ちていじん:\n"
    u" かんむり、はやくもどるといいもぐ。\n"
    u" いまのおうさま、みみあなからあまもりもぐ。"};

// An eager young miner takes Gosaku for the courier who delivers zombies to the next world.
constexpr EventPages kMoruJoins{
    u"もーる:\n"
    u" あんたっすか?このへんのぞんびを\n"
    u" かたっぱしから、あのよへおくってる\n"
    u" すごうでの、はいたつやさんってのは。",

    u"もーる:\n"
    u" え、のうか?しぶいっす!てつだうっす!\n"
    u" とくぎは、やをひろうことと、なぐること。\n"
    u" へるめっとは、じまえっす!",

    u"もーる が なかまになった"};

// The priest prays first, and throws stones if that fails. It has always failed.
constexpr EventPages kDoryuJoins{
    u"どりゅう:\n"
    u" わしは、ちていしんでんのしんかん。\n"
    u" まよえるたましいを、しずめるものじゃ。",

    u"どりゅう:\n"
    u" おぬしのしめい、わしもともにはたそう。\n"
    u" まず、いのる。だめなら、いしをなげる。\n"
    u" いのりがきいたことは、まだない。",

    u"どりゅう が なかまになった"};

}  // namespace talk
}  // namespace vostrel
