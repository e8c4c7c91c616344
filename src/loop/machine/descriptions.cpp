#include "loop/machine/descriptions.h"

#include <array>

#include "core/state/actors.h"
#include "core/state/bow.h"

namespace vostrel {
namespace {

// By BowKind. The panel has room for 19 characters a line.
constexpr std::array<TextView, kBowKindCount + 1> kBowTexts{
    u"",
    // A twig, and Grandpa's heirloom: makeshift these sixty years.
    u"じいちゃんのかたみ。そのへんのえだ。\n"
    u"まにあわせのまま、60ねんになる。",
    // A free hanger from the cleaner's, with a price tag on.
    u"くりーにんぐやでもらったはんがー。\n"
    u"ただなのに、ねふだがついている。",
    // Candy, and sweet on the field. You lick it, you pay for it.
    u"あめでできている。はたけにもあまい。\n"
    u"なめたら、おかいあげです。",
    // Mostly log. Clubbing them with it would be quicker.
    u"ほぼまるた。やが3ぼんひろがる。\n"
    u"これでなぐったほうがはやい。",
    // Its arrows hop. The frog never agreed to this.
    u"かえるなので、やがはねる。\n"
    u"ゆみになったおぼえはないらしい。",
    // Sango is coral, and three-five. It left the five in the sea.
    u"さんごだけど、でるやは3ぼん。\n"
    u"のこりの5は、うみにおいてきた。",
    // A snake of crooked character and sound performance.
    u"こんじょうはまがっているが\n"
    u"きほんせいのうはたかいへび。",
    // A capable clerk: never late, never absent, never noticed.
    u"きほんせいのうがたかいかかりちょう。\n"
    u"むちこく、むけっきん、むとくちょう。",
    // One more arrow, which is probably a rib.
    u"やを1ぽんおおくもてる。\n"
    u"その1ぽんは、たぶんろっこつ。",
    // The tiger is a licensed lucky cat.
    u"たからばこがでやすくなるとら。\n"
    u"まねきねこのしかくをもっている。",
    // It pierces. Crab or not, it shoots forward.
    u"やが、てきをちょきんとつらぬく。\n"
    u"かになのに、ちゃんとまえにとぶ。",
    // A bean with every shot. Do not boil.
    u"うつたびに、まめもいっしょにでる。\n"
    u"しおゆでには、しないでください。",
    // All spikes and saws. Nobody thought of a handle.
    u"とげとのこぎりだけでできている。\n"
    u"もつところは、かんがえていなかった。",
    // It feels as if it homes. It lives on the fridge.
    u"やがてきにすいつく、ようなきがする。\n"
    u"ふだんは、れいぞうこにはってある。",
    // The poison works on whoever holds it.
    u"みるからにどくがあるかえる。\n"
    u"きくのは、もっているひとにだけ。",
    // Needles that fill the gauge, and are good for the back.
    u"ひっさつがたまりやすくなるはり。\n"
    u"ついでに、ようつうにもきく。",
    // Big stripes, big bonus: payable in fertiliser.
    u"しまがでかい。ぼーなすもでかい。\n"
    u"ぜんがく、ひりょうでしはらわれる。",
};

// By EnemyKind. Each is split here where the page will break it, after 19 characters and then
// every 18: no line may begin with punctuation, a small kana or a long-vowel mark.
constexpr std::array<TextView, teki_boss_king + 1> kEnemyTexts{
    u"",
    // teki_ankou
    u"うちゅうおうのてした。そらをただよい、"
    u"おもいだしたように、たまをおとすが、"
    u"めがひとつなので、きょりかんはない。",
    // teki_kiankou
    u"よくじゅくしたあんこう。やすまずたまを"
    u"おとし、ときどきこちらをねらいうつ。"
    u"ふぐではないかといわれるとふくれる。",
    // teki_pentagon
    u"ごかくけい。そらのひとところにとまり、"
    u"たまを5はつ、おうぎのかたちにうつ。"
    u"なにをいっても、かどがたつ。",
    // teki_kanikoumori
    u"かにでもこうもりでもあるため、どちらの"
    u"あつまりにもよばれない。そらをぐるぐ"
    u"るまわりながら、おそいたまを2はつず"
    u"つうってくる。",
    // teki_kanikoumori2
    u"かみなりにうたれて、なにかにめざめた。"
    u"まわりながらかみなりを3ぱつおとす。"
    u"したにいるとあぶない。あつまりには、"
    u"やはりよばれない。",
    // teki_eringi
    u"じくをきたえぬいたきのこ。ちゃくちして"
    u"ひといきつくと、ちゅうがえりをきめて"
    u"あるいてくる。さわるといたい。からだ"
    u"は、たてにかんたんにさける。",
    // teki_ufo
    u"めかうちゅうおうのへいたい。ぐるぐると"
    u"とびまわり、こちらをねらいうちする。"
    u"とくぎは、おうさまへのつげぐち。",
    // teki_kumo
    u"でんきまんじゅうからでたゆげ。しばらく"
    u"ただようと、かみなりをひとつおとして"
    u"きえる。それだけいいにきた。",
    // teki_bakudan
    u"ぼすがなげてくる。ほうっておくと5びょ"
    u"うでばくはつし、こわすとすぐばくはつ"
    u"する。ほかのいきかたをしらない。",
    // teki_watage1
    u"らふれしあがとばすわたげのおじいさん。"
    u"おいかけてくるけだまをはく。たおすと"
    u"ふたつにわかれて、すこしわかがえる。",
    // teki_watage2
    u"はたらきざかりのわたげ。おやとこどもの"
    u"いたばさみで、よくけだまをはく。たお"
    u"すと、やっぱりふたつにわかれる。",
    // teki_watage3
    u"わたげのまご。もうわかれないが、けだま"
    u"はいちにんまえにはく。ほうっておくと"
    u"いつまでもじっかをでていかない。",
    // teki_sakana
    u"そらをおよぐ、ふつうのさかな。ましょう"
    u"めんのあいてにしか、たまをうてない。"
    u"みずがないことには、きづいていない。",
    // teki_misakana
    u"とうさんがみさいる、かあさんがさかな。"
    u"3かいおよぐごとに、おしりからおいか"
    u"けるみさいるをだす。ほんにんは、たま"
    u"ごのつもり。",
    // teki_tako
    u"たこ。すいすいすすんで、うしろにすみを"
    u"はく。そらにあがってはいるが、おしょ"
    u"うがつのほうのたこではない。",
    // teki_shield
    u"ちかくのなかまを、たのまれてもいないの"
    u"にかばう。こうげきはしない。まもるあ"
    u"いてがいなくなると、いきがいをなくし"
    u"てばくはつする。",
    // teki_budou
    u"とおりすがりに、みを3つぶずつおとして"
    u"いく。みをけずってたたかっているわり"
    u"にへらない。たねなしなので、あとつぎ"
    u"がなやみ。",
    // teki_healunit
    u"うちゅうのかんごしさん。なかまのけがも"
    u"じぶんのけがもなおす。さきにたおすと"
    u"よい。うさぎは、ほけんがきかないので"
    u"みてもらえない。",
    // teki_happa
    u"うちゅうから、あきをしらせにきた。ひら"
    u"ひらおちながら、はやいたまを3ぱつず"
    u"つうつ。おちたあともいすわる。そうじ"
    u"とうばんは、いない。",
    // teki_nekoseijin
    u"めが3つあるうちゅうじん。たまをみぎへ"
    u"ひだりへほうりなげ、おどり、はねる。"
    u"しんりゃくにきたはずだが、ねこなので"
    u"わすれた。",
    // teki_boss_ankou
    u"ながくつとめただけでぼすになった。たま"
    u"を3ぱつずつうち、ときどきぐるりとげ"
    u"んばをみにくる。しゅっせしても、めは"
    u"ふえなかった。",
    // teki_boss_tako
    u"だいがくをでたたこ。すみをはきながらお"
    u"よぎ、おいつめられるとひんをなくして"
    u"まきちらす。めがねは、だてである。",
    // teki_boss_kani
    u"めかのかに。よこあるきをきわめ、がめん"
    u"を21しゅうしてから、あたまのうえに"
    u"とまってうってくる。まえには、いっぽ"
    u"もすすめない。",
    // teki_boss_yagi
    u"ぺがさすのぼしゅうに、やぎがきた。たま"
    u"をおとしてとびまわり、ばくだんとみさ"
    u"いるもくばる。ふさいようのてがみは、"
    u"よまずにたべた。",
    // teki_boss_rahura
    u"ふらんすにいったことのない、ようなし。"
    u"たまをわのかたちにばらまいたあとで、"
    u"こちらをめがけて、つっこんでくるが、"
    u"よけてしまえば、もうようなし。",
    // teki_boss_morino
    u"もりのせいれいだったが、はんぶんめかに"
    u"された。りょうてでうち、ばくだんをな"
    u"げ、ぶんしんもする。かたこりがなおっ"
    u"たので、うらんではいない。",
    // teki_boss_kinoko
    u"さすらいのきのこがんまん。うちまくって"
    u"ばくだんをおいてきえ、よそにはえる。"
    u"どくはないのに、よくあたる。",
    // teki_boss_ufo
    u"めかUFOくんのせんぱい。こうはいを8"
    u"きずつよびだし、じぶんははねるたまを"
    u"まいてうろうろする。おごってくれたこ"
    u"とはない。",
    // teki_boss_macho
    u"きんにくでそらをとべるとしんじている。"
    u"はねてはふみつけ、はねてはばくだんを"
    u"なげる。うでは、きたえすぎたせいで、"
    u"てっぽうになった。",
    // teki_boss_denkimanju
    u"れんじであたためすぎたまんじゅう。りょ"
    u"うてからかみなりをおとし、かみなりぐ"
    u"ももはく。きずがつくと、くもがもれだ"
    u"す。たべると、したがぴりぴりする。",
    // teki_boss_taketonbo
    u"せいぎのみかただったが、まわりすぎて、"
    u"どちらがせいぎか、わからなくなった。"
    u"たまをまきちらし、まうえからかみなり"
    u"をおとす。とまりかたはしらない。",
    // teki_boss_sensya
    u"じごくからきたせんしゃ。2もんのたいほ"
    u"うとみさいるで、そらからせめてくる。"
    u"きゃたぴらは、いちどもつかっていない"
    u"のでぴかぴか。",
    // teki_boss_rahuresia
    u"せかいいちおおきくて、くさいはな。じぶ"
    u"んではたたかわず、ひとりになるとさみ"
    u"しくて、おおわたげを3つとばす。はえ"
    u"は、ともだちにかぞえない。",
    // teki_boss_strong
    u"つよそうなぶひんをぜんぶつけたきかい。"
    u"おちるたま、はねるたま、おそいたまを"
    u"よていどおりにうつ。もとはといえば、"
    u"ただのくさかりき。",
    // teki_boss_misslemanju
    u"あんこのかわりに、みさいるをつめられた"
    u"まんじゅう。うつものはぜんぶおいかけ"
    u"てくる。いちばんこわがっているのは、"
    u"まんじゅうほんにん。",
    // teki_boss_king
    u"かんむりどろぼう。さいほうがとくいで、"
    u"たおしても、おおきなうでをぬいつけて"
    u"よみがえる。てにもっているにんじんは"
    u"よくできたしょくひんさんぷる。",
};

}  // namespace

TextView yumikaisetu(int kind) { return kBowTexts[kind]; }

TextView zukansetumeilist(int kind) { return kEnemyTexts[kind]; }

}  // namespace vostrel
