/*
 * Draws the party's status, one row a member. draw_party_status gathers the numbers of the hero
 * and of each companion who has joined into a StatusRow, and draw_row decides where the row goes
 * and which parts of it show. Game state is only read here, including the battle's, which tells
 * whose turn it is to choose.
 */
#include "dungeon/party.h"

#include "core/draw.h"

namespace vostrel {
namespace {

constexpr Cell kHeroFigure{buf_dungeon, 320, 800, 16, 32};
constexpr Cell kCompanionFigure{buf_dungeon, 336, 800, 16, 32};
constexpr Cell kTurnMarker{buf_dungeon, 320, 864, 32, 32};
constexpr int kRowHeight = 44;

struct StatusRow {
  int member;  // 0 for the hero, or a companion's number
  Cell figure;
  Text heading;
  int hp;
  int hpmax;
  Text supply;  // arrows or MP
};

Text out_of(TextView label, int value, int most) {
  return Text(label) + digits(value) + u"/" + digits(most);
}

void draw_row(Game& game, const StatusRow& row) {
  const Dungeon& dungeon = game.dungeon;
  const int x = dungeon.dbshakex;
  // The row follows the member's number, so with companion 2 but not 1 a gap remains: row 2 still
  // starts 88 below the top, plus the shake.
  const int y = dungeon.dbshakey + kRowHeight * row.member;
  const bool choosing =
      dungeon.fight.db == db_mikata && dungeon.fight.acting().dbtaiou == row.member;
  if (row.hp > 0) draw(game.screen, row.figure.at(0, dungeon.dbwalk), x + 10, y + 16);
  // The marker blinks, shown for three counts of dbwalktim in every five.
  if (choosing && dungeon.dbwalktim % 5 < 3) draw(game.screen, kTurnMarker, x + 8, y + 14);
  print(game.screen, row.heading, x + 32, y + 10, kLightText);
  print(game.screen, out_of(u"HP ", row.hp, row.hpmax), x + 44, y + 22, kLightText);
  print(game.screen, row.supply, x + 44, y + 34, kLightText);
}

}  // namespace

void draw_party_status(Game& game) {
  draw_row(game, {0, kHeroFigure, Text(kHeroName), game.rabbit.jhp, game.s.jhpmax,
                  out_of(u"や  ", game.dungeon.dbya, game.dungeon.dbyamax)});
  for (const int n : {kMoru, kDoryu}) {
    if (!game.s.dbnakamaflg[n]) continue;
    const Companion& mole = game.s.dbnakama[n];
    draw_row(game, {n, kCompanionFigure, Text(kCompanionName[n]) + u"  LV " + digits(mole.dblv),
                    mole.dbhp, mole.dbhpmax, out_of(u"MP ", mole.dbmp, mole.dbmpmax)});
  }
}

}  // namespace vostrel
