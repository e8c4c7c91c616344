#pragma once

#include <array>

#include "core/constants.h"
#include "core/state/actors.h"
#include "core/text.h"

namespace vostrel {

// What the rest of the game knows of an enemy kind. How it behaves is in enemies/.
struct EnemyKindRow {
  TextView zukannamelist;  // its name
  int hplist = 0;          // hit points, before the stage adds its own
  int sizelist = 0;        // half the side of its hit box
  int hiryolist = 0;       // the fertiliser that it is worth
  Cell tekigazopos;        // its first picture in the encyclopedia
  int frames = 0;          // and how many there are
};

constexpr Cell small_picture(int column, int row) {
  return Cell{buf_teki, 0, 0, chip, chip}.at(column, row);
}

constexpr Cell boss_picture(int column, int row) {
  return Cell{buf_boss, 0, 0, 2 * chip, 2 * chip}.at(column, row);
}

// By EnemyKind.
constexpr std::array<EnemyKindRow, teki_boss_king + 1> kEnemyKinds{{
    {},
    {u"ひとつめあんこう", 20, 24, 8, small_picture(4, 6), 4},
    {u"きいろひとつめあんこう", 30, 24, 15, small_picture(4, 7), 4},
    {u"ぺんたごん", 40, 24, 18, small_picture(8, 4), 4},
    {u"かにこうもり", 40, 24, 20, small_picture(4, 4), 4},
    {u"さんだーかにこうもり", 60, 24, 30, small_picture(8, 6), 4},
    {u"ぱわーえりんぎ", 40, 24, 20, small_picture(8, 2), 4},
    {u"めかUFOくん", 100, 24, 30, small_picture(0, 4), 4},
    {u"かみなりぐも", 50, 24, 30, small_picture(8, 0), 3},
    {u"ばくだん", 50, 16, 20, small_picture(12, 0), 1},
    {u"おおわたげ", 30, 24, 10, small_picture(0, 5), 1},
    {u"ちゅうわたげ", 30, 16, 10, small_picture(13, 0), 1},
    {u"こわたげ", 30, 16, 10, small_picture(14, 0), 1},
    {u"おさかな", 30, 24, 20, small_picture(4, 5), 4},
    {u"みさかな", 30, 24, 20, small_picture(8, 5), 4},
    {u"たこ", 30, 24, 20, small_picture(0, 3), 4},
    {u"たて", 100, 24, 20, small_picture(1, 7), 3},
    {u"ぶどうくん", 30, 24, 20, small_picture(8, 3), 4},
    {u"ひーるゆにっと", 30, 24, 20, small_picture(0, 6), 4},
    {u"うちゅういちょう", 40, 24, 20, small_picture(8, 1), 4},
    {u"ねこせいじん", 40, 24, 20, small_picture(8, 7), 4},
    {u"ぼすあんこう", 300, 48, 6, boss_picture(0, 0), 4},
    {u"めがねだこ", 400, 48, 7, boss_picture(4, 0), 4},
    {u"めかに", 500, 48, 8, boss_picture(0, 1), 4},
    {u"ぺがさすやぎ", 600, 48, 8, boss_picture(4, 1), 4},
    {u"らふらんす", 1500, 48, 8, boss_picture(0, 2), 4},
    {u"かいぞうもりのせい", 2000, 48, 9, boss_picture(4, 2), 4},
    {u"ぴすとるだけ", 3000, 48, 9, boss_picture(0, 3), 4},
    {u"でかUFO", 8000, 48, 10, boss_picture(4, 3), 4},
    {u"ぼすまっちょ", 12000, 48, 11, boss_picture(0, 4), 4},
    {u"でんきまんじゅう", 15000, 48, 11, boss_picture(4, 4), 4},
    {u"たけとんぼまん", 20000, 48, 11, boss_picture(0, 5), 4},
    {u"へるたんく", 25000, 48, 12, boss_picture(4, 5), 4},
    {u"らふれしあ", 50000, 48, 12, boss_picture(0, 6), 4},
    {u"すとろんぐですましーん", 75000, 48, 12, boss_picture(4, 6), 4},
    {u"みさいるまんじゅう", 100000, 48, 13, boss_picture(0, 7), 4},
    {u"めかうちゅうおう", 150000, 48, 15, boss_picture(4, 7), 4},
}};

constexpr bool is_boss(int kind) { return kind >= teki_boss_ankou; }

}  // namespace vostrel
