// After stage 20: a UFO flies home to tell the king, who is waiting for his carrots to come up.

#include "core/sound.h"
#include "core/transition.h"
#include "scenes/pages.h"
#include "scenes/scenes.h"

namespace vostrel {
namespace {

// Runs as the first page's begin, on its tick 0. The music still playing is stopped before the new
// tune starts.
void strike_up(Game& game) {
  stop_music(game);
  start_music(game, bgm_mountain);
}

// Serves both as the last page's begin and, through play_picture_story, as the way out when the
// story is skipped.
void leave(Game& game) { trans_whole_screen(game, phase_menu_init, 1); }

// A page before the last shows for exactly `length` ticks, so the silent ones of 51 pass in half
// the usual time. The last page must keep its begin: play_picture_story calls it on a skip without
// testing for null.
constexpr Page kMidStory[] = {
    {.panel = 14, .length = 51, .begin = strike_up},
    {.panel = 14, .caption = u"めかUFO:お、おうさまにいいつけてやる!"},
    {.panel = 15, .caption = u"おぼえてろおおおぉぉぉ...", .sound = se_hyun},
    {.panel = 15, .caption = u"ごさく:あ。こやしがにげた。"},
    {.panel = 16, .length = 51},
    {.panel = 16, .caption = u"めかにんじんじょう (もと ごさくのいえ)"},
    {.panel = 17, .caption = u"めかUFO:たいへんです!うさぎがいきてます!"},
    {.panel = 17, .caption = u"でかUFOせんぱいも、やられました!"},
    {.panel = 17, .caption = u"いまごろは、はたけにまかれています!"},
    {.panel = 18, .caption = u"めかうちゅうおう:しずかに。めがでるところだ。"},
    {.panel = 18, .caption = u"おうになって、はや100にち。"},
    {.panel = 18, .caption = u"まいあさ、はえろとめいれいしておる。"},
    {.panel = 18, .caption = u"がそりんも、たっぷりやっておる。"},
    {.panel = 18, .caption = u"なのに、にんじんは1ぽんもはえん。"},
    {.panel = 18, .caption = u"...さては、あのうさぎのしわざだな。"},
    {.panel = 18, .caption = u"くるがよい。こやしにしてくれるわ!"},
    {.panel = 19, .caption = u"がーっはっはっはっはっは!", .sound = se_kaminariotosi},
    {.panel = 19, .caption = u"たねは、まいていなかった。"},
    {.panel = 19, .begin = leave},
};

}  // namespace

void play_mid_story(Game& game) { play_picture_story(game, kMidStory); }

}  // namespace vostrel
