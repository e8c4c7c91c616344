"""The five font sheets, drawn from installed fonts: 32 glyphs a row, ASCII, then kana, then two marks."""
import gzip
import re
from functools import partial
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from .oven import BakeError, run

MISAKI = Path("/usr/share/fonts/truetype/misaki/misaki_gothic_2nd.ttf")
MPLUS = Path("/usr/share/fonts/X11/misc/mplus_j12r.pcf.gz")
INK, FUR, CLEAR = "#2e1f3b", "#fff8ec", (0, 0, 0, 0)
# ASCII is drawn in its full-width forms, which fill a square cell. These are not where the rest are.
ODD_FORMS = {" ": "\u3000", '"': "\u201d", "'": "\u2019", "-": "\u2212", "~": "\u301c"}


def recipes():
    sheets = {
        "Fontwhite": (MISAKI, "#ffffff", CLEAR),
        "Fontblack": (MISAKI, INK, CLEAR),
        "Font12": (MPLUS, INK, CLEAR),
        "Font12w": (MPLUS, FUR, INK),
        "Font12w2": (MPLUS, FUR, CLEAR),
    }
    return {name: partial(bake_font, name, *look) for name, look in sheets.items()}


def layout():
    """Each cell's number and its character, for the characters that Japanese fonts have."""
    cells = {code: ODD_FORMS.get(chr(code), chr(code + 0xFEE0)) for code in range(0x20, 0x7F)}
    cells |= {128 + code - 0x3040: chr(code) for code in range(0x3040, 0x3100)} | {320: "、", 321: "。"}
    return {cell: character for cell, character in cells.items() if character.encode("euc_jp", "ignore")}


def small_glyphs():
    font = ImageFont.truetype(str(MISAKI), 8)

    def glyph(character):
        mask = Image.new("1", (8, 8))
        ImageDraw.Draw(mask).text((0, 0), character, font=font, fill=1)
        return mask

    return glyph


def large_glyphs():
    bdf = run("pcf2bdf", stdin=gzip.decompress(MPLUS.read_bytes())).decode("latin-1")
    bitmaps = dict(re.findall(r"\nENCODING (\d+)\n.*?BITMAP\n(.*?)ENDCHAR", bdf, re.S))

    def glyph(character):
        jis = int.from_bytes(character.encode("euc_jp"), "big") & 0x7F7F
        mask = Image.frombytes("1", (12, 13), bytes.fromhex(bitmaps[str(jis)]))
        # The font's box is a row too tall. Its top row goes, unless the glyph reaches into it.
        top = 0 if mask.crop((0, 0, 12, 1)).getbbox() else 1
        return mask.crop((0, top, 12, top + 12))

    return glyph


def bake_font(name, source, colour, ground, oven):
    if not source.exists():
        raise BakeError(f"{source} is not installed; run scripts/setup")

    def draw(path):
        size, rows, glyph = (8, 10, small_glyphs()) if source == MISAKI else (12, 11, large_glyphs())
        sheet = Image.new("RGBA", (32 * size, rows * size), ground)
        for cell, character in layout().items():
            sheet.paste(colour, (cell % 32 * size, cell // 32 * size), glyph(character))
        sheet.save(path, optimize=True)

    oven.bake(f"{name}.png", [Path(__file__), source], draw)
