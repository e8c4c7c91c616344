"""The real page in Chromium, as an upright phone with a touch screen."""
import io
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

from road import CONTROL_PANEL, FULL_PULL, QUIT_DIALOG, RECORD, ROOT, Road, wait_for

SITE = ROOT / "build/web"
DENSITY = 2
# Runs before the page's own scripts, and listens in on what goes to the loudspeaker.
EAR = """
const connect = AudioNode.prototype.connect;
let ear;
AudioNode.prototype.connect = function (target) {
  if (target instanceof AudioDestinationNode) connect.call(this, ear = new AnalyserNode(this.context));
  return connect.call(this, target);
};
window.interrupt = () => ear.context.suspend();
window.sounds = () => {
  const samples = new Float32Array(2048);
  if (ear?.context.state === 'running') ear.getFloatTimeDomainData(samples);
  return samples.some(sample => Math.abs(sample) > 0.01);
};
"""


class Phone(Road):
    def setUp(self):
        options = webdriver.ChromeOptions()
        for switch in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--disable-gpu", "--mute-audio",
                       "--force-color-profile=srgb", f"--force-device-scale-factor={DENSITY}",
                       "--autoplay-policy=document-user-activation-required"):
            options.add_argument(switch)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.browser = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
        self.addCleanup(self.browser.quit)
        self.command = self.browser.execute_cdp_cmd
        self.command("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.command("Page.addScriptToEvaluateOnNewDocument", {"source": f"{{{EAR}}}"})
        self.set_screen(390, 844)

    def set_screen(self, width, height):
        self.size = width * DENSITY, height * DENSITY
        self.command("Emulation.setDeviceMetricsOverride",
                     {"width": width, "height": height, "deviceScaleFactor": DENSITY, "mobile": True})

    def visit(self, site=SITE):
        command = sys.executable, ROOT / "scripts/serve.py", site, "0"
        server = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE, text=True))
        self.addCleanup(server.terminate)
        self.address = server.stdout.readline().split()[-1]
        self.browser.get(self.address)

    def value(self, expression):
        return self.browser.execute_script(f"return {expression}")

    def words(self):
        return self.value("document.body.innerText")

    def screenshot(self):
        return Image.open(io.BytesIO(self.browser.get_screenshot_as_png())).convert("RGB")

    def touch(self, event, *fingers):
        """Each finger is (id, x, y)."""
        points = [dict(zip("xy", (axis / DENSITY for axis in self.on_surface(x, y))), id=id) for id, x, y in fingers]
        self.command("Input.dispatchTouchEvent", {"type": event, "touchPoints": points})

    def press(self, x, y):
        self.touch("touchStart", (0, x, y))

    def move(self, x, y):
        self.touch("touchMove", (0, x, y))

    def release(self):
        self.touch("touchEnd")

    def tap(self, x, y):
        self.press(x, y)
        self.release()

    def record(self):
        return json.loads(self.value(f"localStorage.getItem('{RECORD}')") or "null")

    def hide_and_return(self):
        self.value("document.addEventListener('visibilitychange', () => window.wasHidden ||= document.hidden)")
        self.browser.minimize_window()
        wait_for("the page to be hidden", lambda: self.value("window.wasHidden"))
        self.browser.maximize_window()
        wait_for("the page to come back", lambda: not self.value("document.hidden"))
        self.value("window.wasHidden = false")

    def assert_console_is_clean(self):
        self.assertEqual([line for line in self.browser.get_log("browser") if line["level"] in ("SEVERE", "WARNING")], [])

    def assert_loads_little_and_nothing_foreign(self):
        def fetched():
            files = self.value("performance.getEntriesByType('resource').map(file => file.toJSON())")
            return sum("BGM_" in file["name"] for file in files) == 11 and files

        files = wait_for("the tunes", fetched)
        tunes = [file for file in files if "BGM_" in file["name"]]
        others = [file for file in files if file not in tunes]
        self.assertEqual([file["name"] for file in files if not file["name"].startswith(self.address)], [])
        self.assertLess(sum(file["decodedBodySize"] for file in others), 2_000_000)
        title = next(file for file in others if file["name"].endswith("Title.png"))
        self.assertGreater(min(tune["startTime"] for tune in tunes), title["responseEnd"])

    def test_first_stage_and_a_reload(self):
        self.visit()
        self.play_up_to_first_stage()
        self.draw_bow()
        self.touch("touchStart", (1, 40, 410))
        self.touch("touchEnd", (1, 40, 410))
        self.wait_to_see(FULL_PULL)  # a second finger neither moved nor released the first
        self.let_fly()
        self.assertEqual(self.value("[scrollX, scrollY, visualViewport.scale, String(getSelection())]"), [0, 0, 1, ""])
        self.assert_loads_little_and_nothing_foreign()
        self.browser.refresh()
        self.set_screen(360, 640)
        self.find_progress_after_restart()
        self.save_screenshot("home")
        self.assert_console_is_clean()

    def test_an_opening_hidden_and_reloaded_plays_again(self):
        self.visit()
        self.leave_first_start_in_opening()
        self.hide_and_return()
        self.assertEqual(self.record()["bgmvol"], 1)
        self.browser.refresh()
        self.find_opening_again()

    def test_hiding_interruption_and_the_back_button(self):
        self.visit()
        self.reach_title()
        self.hide_and_return()
        self.assertEqual(self.value("localStorage.length"), 0)
        self.raise_music()
        self.hide_and_return()
        self.assertEqual(self.record()["bgmvol"], 1)

        self.start_game()
        self.tap_until((288, 32), CONTROL_PANEL)
        wait_for("music", lambda: self.value("sounds()"))
        self.hide_and_return()
        wait_for("music after hiding", lambda: self.value("sounds()"))
        self.value("interrupt()")
        self.assertFalse(self.value("sounds()"))
        self.tap(160, 130)
        wait_for("music after an interruption", lambda: self.value("sounds()"))

        self.value("history.back()")
        self.wait_to_see(QUIT_DIALOG)
        self.value("history.back()")
        wait_for("the last page", lambda: "The game has ended" in self.words())
        self.save_screenshot("ended")
        self.assertFalse(self.value("sounds()"))
        self.assert_console_is_clean()

    def test_a_missing_or_broken_file_is_named(self):
        site = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.visit(site)
        for name, damage in {"assets/Boss.png": None, "assets/Font12.png": b"\x89PNG", "assets/SE_po.ogg": b"OggS",
                             "vostrelkelmund.wasm": b"\0asm"}.items():
            with self.subTest(name):
                shutil.copytree(SITE, site, dirs_exist_ok=True)
                (site / name).write_bytes(damage) if damage else (site / name).unlink()
                self.command("Network.clearBrowserCache", {})
                self.browser.get(self.address)
                wait_for("a message", lambda: f"Cannot load {name}" in self.words())
