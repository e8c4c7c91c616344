"""The real program on a virtual X display, with a real mouse and keyboard."""
import json
import os
import shutil
import subprocess
import tempfile
from array import array
from pathlib import Path

from PIL import ImageGrab

from road import CONTROL_PANEL, PATIENCE_SECONDS, QUIT_DIALOG, RECORD, ROOT, SKIP_BUTTON, Road, wait_for

BUILD = Path(os.environ.get("BUILD_DIR", ROOT / "build/release"))
SECOND_OF_SOUND = 44100 * 2 * 4  # bytes: stereo floats


class DesktopRoad(Road):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        server = self.spawn("Xvfb", "-displayfd", "1", "-screen", "0", "1400x1050x24", "-noreset", stdout=subprocess.PIPE)
        self.display = ":" + server.stdout.readline().strip()
        self.env = {"PATH": os.environ["PATH"], "DISPLAY": self.display, "XDG_DATA_HOME": str(self.folder),
                    "SDL_AUDIODRIVER": "none-such"}

    def spawn(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.env, capture_output=True, text=True).stdout

    def launch(self, program=BUILD / "vostrelkelmund", size=(1280, 720)):
        self.game = self.spawn(program, env=self.env, cwd="/")
        self.addCleanup(self.game.kill)
        self.window = wait_for("the window", lambda: self.xdotool("search", "--onlyvisible", "--name", "^Vostrelkelmund$")).strip()
        self.assertIn("640x960", self.xdotool("getwindowgeometry", self.window))
        self.size = size
        self.xdotool("windowsize", self.window, *size, "windowmove", self.window, 0, 0, "windowfocus", self.window)

    def install(self):
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.folder / "usr"], check=True, capture_output=True)
        return self.folder / "usr/bin/vostrelkelmund"

    def screenshot(self):
        return ImageGrab.grab((0, 0, *self.size), xdisplay=self.display)

    def move(self, x, y, *then):
        self.xdotool("mousemove", *map(int, self.on_surface(x, y)), *then)

    def press(self, x, y):
        self.move(x, y, "mousedown", 1)

    def release(self):
        self.xdotool("mouseup", 1)

    def tap(self, x, y):
        self.move(x, y, "mousedown", 1, "mouseup", 1)

    def record(self):
        file = self.folder / "vostrelkelmund" / RECORD
        return json.loads(file.read_bytes()) if file.exists() else None

    def press_back_twice(self):
        self.xdotool("key", "Escape")
        self.wait_to_see(QUIT_DIALOG)
        self.xdotool("key", "Escape")

    def assert_ends_well(self):
        self.assertEqual(self.game.wait(PATIENCE_SECONDS), 0)


class Desktop(DesktopRoad):
    def test_first_stage_without_an_audio_device(self):
        self.launch()
        self.play_up_to_first_stage()
        self.draw_bow()
        self.let_fly()
        self.press_back_twice()
        self.assert_ends_well()
        self.launch()
        self.find_progress_after_restart()

    def test_an_opening_that_was_left_plays_again(self):
        ways = {"the back key twice": self.press_back_twice, "SIGTERM": lambda: self.game.terminate()}
        for way, leave in ways.items():
            with self.subTest(way):
                shutil.rmtree(self.folder / "vostrelkelmund", ignore_errors=True)
                self.launch()
                self.leave_first_start_in_opening()
                leave()
                self.assert_ends_well()
                self.launch()
                try:
                    self.find_opening_again()
                finally:
                    self.game.terminate()
                self.assert_ends_well()

    def test_installed_game_falls_silent_out_of_focus(self):
        recording = self.folder / "sound.raw"
        self.env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(recording))

        def next_second_sounds():
            end = recording.stat().st_size + 2 * SECOND_OF_SOUND  # the first may be from before
            wait_for("the recording", lambda: recording.stat().st_size >= end)
            return any(array("f", recording.read_bytes()[end - SECOND_OF_SOUND:end]))

        def falls_silent():
            root = self.xdotool("search", "--maxdepth", 0, "--name", "").strip()
            self.xdotool("windowfocus", "--sync", self.window, "sleep", 0.1, "windowfocus", root)
            return not next_second_sounds()

        self.launch(self.install())
        self.reach_title()
        self.raise_music()
        self.assertEqual(self.start_game(), SKIP_BUTTON)
        self.tap_until((288, 32), CONTROL_PANEL)
        wait_for("music", next_second_sounds)
        wait_for("silence", falls_silent)  # any effect that the game starts brings the music back
        self.xdotool("windowfocus", self.window)
        wait_for("music again", next_second_sounds)

    def test_sigterm_keeps_what_was_not_written(self):
        self.launch()
        self.reach_title()
        self.raise_music()
        self.game.terminate()
        self.assert_ends_well()
        self.assertEqual(self.record()["bgmvol"], 1)

    def test_a_missing_or_broken_asset_is_named(self):
        program = self.install()
        env = {"SDL_VIDEODRIVER": "dummy", "SDL_AUDIODRIVER": "dummy", "XDG_DATA_HOME": str(self.folder)}
        for name, damage in {"Boss.png": None, "Font12.png": b"\x89PNG", "SE_po.ogg": b"OggS", "BGM_udon.ogg": None}.items():
            with self.subTest(name):
                file = self.folder / "usr/share/vostrelkelmund" / name
                sound = file.read_bytes()
                file.write_bytes(damage) if damage else file.unlink()
                run = subprocess.run(program, env=env, capture_output=True, text=True, timeout=PATIENCE_SECONDS)
                file.write_bytes(sound)
                self.assertEqual(run.returncode, 1)
                self.assertRegex(run.stderr, f"vostrelkelmund: cannot load .*/{name}")
