// The mushroom gunslinger appears in the middle, on the left and on the right for five volleys
// each, then sinks from the top with its guns crossing. Wherever it vanishes it leaves a bomb.
#include "enemies/behaviours.h"
#include "enemies/bosses/moves.h"

namespace vostrel {
namespace {

enum State { kInTheMiddle, kOnTheLeft, kOnTheRight, kSinking };
constexpr Point kHideout{-100, -100};

Point gun(const Actor& mushroom, int side) { return at(mushroom, 42 * side, 42); }

void puff(Game& game, const Actor& mushroom) {
  play(game, se_kemuri);
  for (int i = 0; i < 8; ++i) {
    const double angle = ep + qp * i;
    smoke(game, along(at(mushroom), angle, 16), angle, 8);
  }
}

void appear(Game& game, Actor& mushroom, Point point) {
  move_to(mushroom, point);
  puff(game, mushroom);
}

// The smoke and the bomb need the place where it stood, so they come before the move to the
// hideout.
void vanish(Game& game, Actor& mushroom, State next) {
  puff(game, mushroom);
  release(game, teki_bakudan, at(mushroom), kDown, 3);
  move_to(mushroom, kHideout);
  enter(mushroom, next);
}

void fire_volley(Game& game, const Actor& mushroom) {
  for (const int side : {kLeft, kRight}) {
    smoke(game, gun(mushroom, side));
    fire_at_rabbit(game, {kind_tama, 7, 12}, gun(mushroom, side));
  }
}

// Until t_tim equals `arrival` the mushroom stays in its hideout, and the equality makes it appear
// just once. Firing starts after frame 50, a volley every fifth frame. The turn after the fifth
// volley makes it vanish.
void make_a_stand(Game& game, Actor& mushroom, Point point, int arrival, State next) {
  double& volleys = mushroom.t_A;
  if (mushroom.t_tim == arrival) appear(game, mushroom, point);
  if (mushroom.t_tim <= 50 || !every(mushroom, 5)) return;
  if (tick(volleys, 5)) {
    vanish(game, mushroom, next);
  } else {
    fire_volley(game, mushroom);
  }
}

void fire_crosswise(Game& game, const Actor& mushroom) {
  constexpr Shot kRicochet{kind_hanetama, 7, 12};
  // The guns start level outward and turn down by 0.03 a frame. At frame 45 the right one is at
  // 1.35, still a little outward. Near frame 52 both point straight down, and by frame 75 the
  // right one is at 2.25, firing across the left one's stream.
  fire(game, kRicochet, gun(mushroom, kLeft), 3.14 - 0.03 * mushroom.t_tim);
  fire(game, kRicochet, gun(mushroom, kRight), 0.03 * mushroom.t_tim);
  for (const int side : {kLeft, kRight}) smoke(game, gun(mushroom, side));
}

void sink(Game& game, Actor& mushroom) {
  if (mushroom.t_tim == 30) appear(game, mushroom, {160, 0});
  if (mushroom.t_tim > 40 && mushroom.t_tim < 80) {
    // It sinks during frames 41 to 79, which makes 39 steps of 4, or 156 pixels from the top.
    mushroom.t_y += 4;
    if (every(mushroom, 5)) fire_crosswise(game, mushroom);
  }
  if (mushroom.t_tim > 120) {
    vanish(game, mushroom, kInTheMiddle);
    // Set after `vanish`, because entering a state sets t_tim too. The stand in the middle has
    // arrival 0, so counting from -20 gives it a pause in hiding like the others have.
    mushroom.t_tim = -20;
  }
}

}  // namespace

void run_boss_kinoko(Game& game, Actor& mushroom) {
  if (mushroom.t_ai == kInTheMiddle) make_a_stand(game, mushroom, kTopMiddle, 0, kOnTheLeft);
  if (mushroom.t_ai == kOnTheLeft) make_a_stand(game, mushroom, {60, 120}, 30, kOnTheRight);
  if (mushroom.t_ai == kOnTheRight) make_a_stand(game, mushroom, {260, 120}, 30, kSinking);
  if (mushroom.t_ai == kSinking) sink(game, mushroom);
  animate_with_temper(mushroom, 3);
  draw_boss(game, mushroom);
}

}  // namespace vostrel
