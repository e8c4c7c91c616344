/*
 * Draws the menus of a party member's turn and acts on a tap in the same call. A command is a
 * label and a function: some act at once, others just move fight.db to a submenu, which
 * dungeonBattle then runs in the same frame. The submenus return to db_mikata through their back
 * button or close bar, and the command menu is back a frame later.
 */
#include "dungeon/battle/commands.h"

#include "dungeon/battle/action.h"
#include "dungeon/battle/party_actions.h"
#include "dungeon/layout.h"
#include "dungeon/menus.h"

namespace vostrel {
namespace {

constexpr Cell kCommandPanel{buf_dungeon, 320, 656, 320, 144};
constexpr Cell kShade{buf_dungeon, 512, 352, 128, 48};

// Upper left, upper right, lower left, lower right.
constexpr std::array<Area, 4> kButtons{
    {{16, 352, 144, 400}, {176, 352, 304, 400}, {16, 416, 144, 464}, {176, 416, 304, 464}}};
constexpr Area kBackButton = kButtons[3];

struct Command {
  TextView label;
  void (*carry_out)(Game&);
};

using Commands = std::array<Command, kButtons.size()>;

constexpr Command kItems{u"あいてむ", [](Game& game) { game.dungeon.fight.db = db_mikataitem; }};
constexpr Command kFlee{u"にげる", try_to_flee};
constexpr Commands kHeroCommands{
    {{u"ゆみをうつ", shoot_volley}, {u"やをひろう", pick_up_arrows}, kItems, kFlee}};
constexpr Commands kCompanionCommands{{
    {kPunch.name, [](Game& game) { use_skill(game, kPunch); }},
    {u"わざ", [](Game& game) { game.dungeon.fight.db = db_mikatawaza; }},
    kItems,
    kFlee,
}};

double middle(const Area& button) { return (button.left + button.right) / 2; }

void print_label(Screen& screen, TextView label, const Area& button) {
  print_centred(screen, label, middle(button), button.top + 16, kLightText);
}

void offer_skill(Game& game, const BattleSkill& skill, const Area& button) {
  // Taken from the name alone, since print_centred would count the cost line too. A name of four
  // letters on a button with its middle at 80 starts at 56, and the cost begins below its first
  // letter.
  const double x = middle(button) - static_cast<double>(skill.name.size()) * kGlyphSize / 2;
  const Text label = Text(skill.name) + u"\nMP:" + digits(skill.cost);
  print(game.screen, label, x, button.top + 10, kLightText);
  // A skill too dear is shaded and its button not tested, so this path reaches use_skill only with
  // enough MP.
  if (acting_companion(game).dbmp < skill.cost) {
    draw(game.screen, kShade, button.left, button.top);
  } else if (airbutton(game, button)) {
    use_skill(game, skill);
  }
}

}  // namespace

void choose_command(Game& game) {
  // line_up puts the hero at unit 0.
  const Commands& commands = game.dungeon.fight.dbima == 0 ? kHeroCommands : kCompanionCommands;
  print_turn(game);
  draw_lower_panel(game.screen, kCommandPanel);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    print_label(game.screen, commands[i].label, kButtons[i]);
    if (airbutton(game, kButtons[i])) commands[i].carry_out(game);
  }
}

void choose_skill(Game& game) {
  Fight& fight = game.dungeon.fight;
  draw_lower_panel(game.screen, kCommandPanel);
  // The index ties a level, a skill and a button together. The fourth button is the way back, so
  // three skills are the most that fit.
  for (std::size_t i = 0; i < kSkillLevels.size(); ++i) {
    if (acting_companion(game).dblv < kSkillLevels[i]) {
      cover_button(game.screen, kButtons[i]);
    } else {
      offer_skill(game, kBattleSkills[fight.acting().dbtaiou][i], kButtons[i]);
    }
  }
  print_label(game.screen, u"もどる", kBackButton);
  if (airbutton(game, kBackButton)) fight.db = db_mikata;
}

void choose_item(Game& game) {
  itemDraw(game);
  if (const auto item = tapped_item(game); item && game.s.ditemnum[*item] > 0) {
    use_item(game, *item);
  }
  if (airbutton(game, kMenuCloseBar)) game.dungeon.fight.db = db_mikata;
}

}  // namespace vostrel
