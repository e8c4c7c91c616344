"""The bake refuses a tune that would not loop cleanly."""
import math
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "scripts"))
from baking import midi, sounds  # noqa: E402
from baking.oven import BakeError  # noqa: E402

HEAD = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


def measured_length(abc):
    """The tune's length in ticks, as the bake measures it."""
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "tune.abc"
        source.write_text(HEAD + abc, encoding="utf-8")
        score = midi.measure(sounds.compile_abc(source))
        return sounds.length_in_ticks(score), score.ticks_per_quarter


def tone(seconds, hertz=220.0, channels=2):
    count = round(seconds * sounds.RATE)
    frames = (0.5 * math.sin(2 * math.pi * hertz * i / sounds.RATE) for i in range(count))
    return array("f", (sample for frame in frames for sample in [frame] * channels))


class TuneLength(unittest.TestCase):
    def test_whole_bars_in_every_voice(self):
        ticks, quarter = measured_length("V:1\nCDEF | GABc |\nV:2\nC,4 | G,4 |\n")
        self.assertEqual(ticks, 8 * quarter)

    def test_faults_are_refused(self):
        faults = {
            "a bar one beat long": ("CDEF | GABcd | C4 |\n", "abc2midi"),
            "a voice a bar short": ("V:1\nCDEF | GABc |\nV:2\nC,4 |\n", "quarter notes long|unequal length"),
            "a pickup that leaves half a bar over": ("C2 | CDEF | GABc |\n", "not a whole number"),
            "a change of metre": ("CDEF | GABc | [M:2/4] C2 |\n", "one metre"),
        }
        for fault, (abc, complaint) in faults.items():
            with self.subTest(fault), self.assertRaisesRegex(BakeError, complaint):
                measured_length(abc)


class Seam(unittest.TestCase):
    def test_a_wave_that_runs_on_passes(self):
        for channels in (1, 2):
            with self.subTest(channels=channels):
                sounds.check_seam(tone(1.0, channels=channels), channels)  # exactly 220 cycles

    def test_a_break_is_refused(self):
        breaks = {
            "cut halfway through a cycle": tone(1.0025),
            "notes that stop dead at the end, where the start is silent": array("f", [0] * 44100) + tone(0.5),
        }
        for fault, wave in breaks.items():
            with self.subTest(fault), self.assertRaisesRegex(BakeError, "breaks where it loops"):
                sounds.check_seam(wave, 2)

    def test_too_short_to_measure(self):
        with self.assertRaisesRegex(BakeError, "too short"):
            sounds.check_seam(tone(0.05), 2)


if __name__ == "__main__":
    unittest.main()
