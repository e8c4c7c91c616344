"""A new player's first minutes, for any device that can be touched and looked at.

The shipped game has no hooks for tests. Where it has got to is told from screenshots, by looking for
cells of the baked sheets, and every step waits for what it should bring, however slow the machine."""
import functools
import os
import time
import unittest
from pathlib import Path
from typing import NamedTuple

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "build/assets"
RECORD = "vostrelkelmund_save151005.json"
WIDTH, HEIGHT = 320, 480
PATIENCE_SECONDS = 90


@functools.cache
def sheet(name):
    return Image.open(ASSETS / f"{name}.png").convert("RGBA")


class Landmark(NamedTuple):
    """A cell (x, y, width, height) of a sheet, and where the game draws it."""
    sheet: str
    cell: tuple
    place: tuple
    share: float = 0.9  # of its opaque pixels that must show; ripples and sprites pass over the rest

    def shows_in(self, picture):
        x, y, width, height = self.cell
        left, top = self.place
        wanted = sheet(self.sheet).crop((x, y, x + width, y + height)).getdata()
        shown = picture.crop((left, top, left + width, top + height)).getdata()
        alike = [want[:3] == show for want, show in zip(wanted, shown) if want[3] == 255]
        return sum(alike) / len(alike) >= self.share


def arrow_in_hand(number):
    return Landmark("Gamen", (0, 592, 8, 32), (8 * (number - 1), 10))


MUSIC_SLIDER = Landmark("Gamen", (48, 768, 48, 16), (72, 420))
MUSIC_AT_FULL = Landmark("Gamen", (288, 768, 16, 16), (216, 420))
SKIP_BUTTON = Landmark("Moviepic", (336, 240, 64, 64), (256, 0))
CONTROL_PANEL = Landmark("Gamen", (0, 368, 88, 96), (0, 368))
STAGE_MAP = Landmark("Stageselect", (256, 448, 32, 32), (0, 252))
STAGE_CARD = Landmark("Stageselect", (645, 418, 150, 40), (85, 152))
SHOOT_HINT = Landmark("Gamen", (832, 256, 64, 32), (128, 80))
FULL_PULL = Landmark("Gamen", (704, 352, 126, 16), (96, 432), share=1)
QUIT_DIALOG = Landmark("Gamen", (373, 931, 150, 40), (85, 235))


def wait_for(what, condition):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.05)
    return result


def fit(width, height):
    """Where the picture belongs on a surface: left, top, right, bottom."""
    scale = min(width / WIDTH, height / HEIGHT)
    across, down = round(WIDTH * scale), round(HEIGHT * scale)
    left, top = (width - across) // 2, (height - down) // 2
    return left, top, left + across, top + down


class Road(unittest.TestCase):
    """A device supplies size (in its own pixels), screenshot(), press(), move(), release(), tap()
    and record(). Its points are given in the picture's pixels."""

    def on_surface(self, x, y):
        left, top, right, bottom = fit(*self.size)
        return left + (x + 0.5) * (right - left) / WIDTH, top + (y + 0.5) * (bottom - top) / HEIGHT

    def sees(self, *landmarks):
        """The first of the landmarks that is on the screen."""
        picture = self.screenshot().crop(fit(*self.size)).resize((WIDTH, HEIGHT), Image.NEAREST)
        return next((landmark for landmark in landmarks if landmark.shows_in(picture)), None)

    def wait_to_see(self, landmark):
        wait_for(landmark, lambda: self.sees(landmark))

    def tap_until(self, point, *landmarks):
        """A tap may come too early, or be drawn out too long by a busy machine, so it is repeated.
        Each point that is used does nothing on the screen that it leads to."""
        return wait_for(landmarks, lambda: self.sees(*landmarks) or self.tap(*point))

    def save_screenshot(self, name):
        if folder := os.environ.get("VOSTRELKELMUND_FRAMES"):
            self.screenshot().save(Path(folder) / "{}-{}x{}.png".format(name, *self.size))

    def assert_margins_are_black(self):
        shot = self.screenshot()
        shot.paste((0, 0, 0), fit(*self.size))
        self.assertIsNone(shot.getbbox())

    def reach_title(self):
        self.tap_until((300, 440), MUSIC_SLIDER)

    def raise_music(self):
        self.press(140, 426)
        self.move(260, 426)
        self.wait_to_see(MUSIC_AT_FULL)
        self.release()

    def start_game(self):
        """Returns what the title leads to."""
        return self.tap_until((160, 130), SKIP_BUTTON, CONTROL_PANEL)

    def enter_first_stage(self):
        self.press(40, 410)
        self.wait_to_see(STAGE_MAP)
        self.release()
        self.tap_until((40, 224), STAGE_CARD)
        self.save_screenshot("card")
        self.tap_until((160, 172), SHOOT_HINT)

    def draw_bow(self):
        self.assertTrue(self.sees(arrow_in_hand(10)))
        self.press(180, 370)
        self.move(130, 410)
        self.wait_to_see(FULL_PULL)

    def let_fly(self):
        self.release()
        wait_for("an arrow to leave", lambda: not self.sees(arrow_in_hand(10)))
        self.save_screenshot("shot")
        self.wait_to_see(arrow_in_hand(9))

    def play_up_to_first_stage(self):
        self.reach_title()
        self.raise_music()
        self.save_screenshot("title")
        self.assertIsNone(self.record())
        self.assertEqual(self.start_game(), SKIP_BUTTON)
        self.tap_until((288, 32), CONTROL_PANEL)
        self.assertEqual(wait_for("the record", self.record)["saveflg"], 1)
        self.enter_first_stage()
        self.assert_margins_are_black()
        self.assertFalse(any(self.record()["zukanflg"]), "the enemy just met is not written yet")

    def leave_first_start_in_opening(self):
        """Begins a first start with the music at full, and returns while the opening plays."""
        self.reach_title()
        self.raise_music()
        self.assertEqual(self.start_game(), SKIP_BUTTON)

    def find_opening_again(self):
        """What a first start left during the opening finds the next time: its settings, and no game."""
        self.assertFalse("saveflg" in self.record(), "the mark of a started game was kept")
        self.reach_title()
        self.wait_to_see(MUSIC_AT_FULL)
        self.assertEqual(self.start_game(), SKIP_BUTTON)

    def find_progress_after_restart(self):
        self.assertTrue(any(self.record()["zukanflg"]), "the enemy met was kept at the end")
        self.reach_title()
        self.wait_to_see(MUSIC_AT_FULL)
        self.assertEqual(self.start_game(), CONTROL_PANEL)
