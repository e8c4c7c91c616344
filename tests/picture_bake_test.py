"""The bake refuses a sheet whose pixels leave the palette or blur, wherever the blend comes from."""
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "scripts"))
from baking import sheets  # noqa: E402
from baking.oven import BakeError, Oven  # noqa: E402

INK, FUR, NIGHT = "#2e1f3b", "#fff8ec", "#1a1226"
OUTLINE = f"""<filter id="outline" x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB">
  <feOffset in="SourceAlpha" dx="-1" result="left"/><feOffset in="SourceAlpha" dx="1" result="right"/>
  <feMerge result="grown"><feMergeNode in="left"/><feMergeNode in="right"/></feMerge>
  <feFlood flood-color="{INK}"/><feComposite in2="grown" operator="in" result="line"/>
  <feMerge><feMergeNode in="line"/><feMergeNode in="SourceGraphic"/></feMerge>
</filter>"""
BLUR = '<filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>'


def piece(body, x=0, y=0):
    return f'<svg xmlns="http://www.w3.org/2000/svg" x="{x}" y="{y}" width="32" height="32">{body}</svg>'


def bake(*pieces):
    """Bakes the pieces as one sheet and returns it."""
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "Trial"
        source.mkdir()
        for number, text in enumerate(pieces):
            (source / f"{number}.svg").write_text(text, encoding="utf-8")
        sheets.bake_sheet(source, Oven(Path(folder) / "out"))
        return Image.open(Path(folder) / "out/Trial.png").convert("RGBA")


class Colours(unittest.TestCase):
    def test_crisp_parts_and_a_shade_that_asks_for_it_pass(self):
        sheet = bake(
            piece(f'<defs>{OUTLINE}</defs><g filter="url(#outline)"><rect x="4" y="4" width="20" height="9" fill="{FUR}"/></g>'),
            piece(f'<rect width="32" height="32" fill="{NIGHT}" opacity=".65"/>', x=32),
        )
        self.assertEqual(sheet.getpixel((3, 8)), (0x2E, 0x1F, 0x3B, 255))
        self.assertEqual(sheet.getpixel((40, 8)), (0x1A, 0x12, 0x26, 166))

    def test_blends_are_refused(self):
        faults = {
            "a part turned inside its outline": (
                piece(f'<defs>{OUTLINE}</defs><g filter="url(#outline)" transform="rotate(30 16 16)">'
                      f'<rect x="6" y="6" width="20" height="9" fill="{FUR}"/></g>'),
                r"\(\d+, \d+\) \(in 1.svg\) is (#\w{6}, which is not in the palette|partly see-through)",
            ),
            "a softened edge in a piece that sets no opacity": (
                piece(f'<defs>{BLUR}</defs><rect x="8" y="8" width="16" height="16" fill="#000000" filter="url(#soft)"/>'),
                r"partly see-through \(alpha \d+\), but no piece there sets an opacity",
            ),
            "a shade laid over another colour": (
                piece(f'<rect width="32" height="32" fill="{INK}"/><rect width="16" height="16" fill="{FUR}" opacity=".5"/>'),
                r"the pixel \(0, 0\) \(in 1.svg\) is #\w{6}, which is not in the palette",
            ),
        }
        clean = piece(f'<rect width="32" height="32" fill="{NIGHT}"/>', x=32)
        for fault, (text, complaint) in faults.items():
            with self.subTest(fault), self.assertRaisesRegex(BakeError, complaint):
                bake(clean, text)


if __name__ == "__main__":
    unittest.main()
