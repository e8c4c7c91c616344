"""Sprite sheets. Each folder assets/art/<Sheet>/ is one sheet; each SVG file in it is a piece that
lies on the sheet at its root element's x and y. Pieces take their characters from assets/art/cast/."""
import os
import re
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path
from typing import NamedTuple
from xml.etree import ElementTree

from PIL import Image

from .oven import ASSETS, BakeError, run

ART = ASSETS / "art"
SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
PAINTS = re.compile(r"(?:fill|stroke|color)\s*[:=]\s*\"?(#\w+|[a-zA-Z]+)")
NOT_COLOURS = {"none", "url", "currentColor", "inherit"}
SEE_THROUGH = re.compile(r"opacity\s*[:=]")

ElementTree.register_namespace("", SVG[1:-1])
renderers = ThreadPoolExecutor(os.cpu_count())


class Piece(NamedTuple):
    name: str  # of its source file
    png: Path
    place: tuple  # of its top-left corner on the sheet
    see_through: bool  # whether its source sets an opacity


def recipes():
    return {folder.name: partial(bake_sheet, folder) for folder in sorted(ART.glob("[A-Z]*/"))}


def palette_codes():
    return re.findall(r"#\w{6}", (ART / "palette.gpl").read_text())


def parse(path):
    try:
        text = path.read_text(encoding="utf-8")
        root = ElementTree.fromstring(text)
    except (OSError, ElementTree.ParseError) as error:
        raise BakeError(f"{path.name}: {error}") from None
    if strays := set(PAINTS.findall(text)) - set(palette_codes()) - NOT_COLOURS:
        raise BakeError(f"{path.name}: not in the palette: {' '.join(sorted(strays))}")
    return root


def expand(path, seen):
    """The file's tree with its includes filled in, each file once. (rsvg would refuse paths with '..'.)"""
    seen.add(path)
    root = parse(path)
    for include in list(root.iter(INCLUDE)):
        source = (path.parent / include.get("href")).resolve()
        include.clear()
        include.tag = SVG + "g"
        if source not in seen:
            include.extend(expand(source, seen))
    return root


def check_references(path, root):
    """rsvg silently draws nothing for a missing id and takes the first of two alike."""
    ids = set()
    for name in filter(None, (element.get("id") for element in root.iter())):
        if name in ids:
            raise BakeError(f"{path.name}: two elements have the id {name}")
        ids.add(name)
    values = (value for element in root.iter() for key, value in element.items() if key == "href" or "url(" in value)
    if missing := {name for value in values for name in re.findall(r"#([\w.-]+)", value)} - ids:
        raise BakeError(f"{path.name}: nothing has the id {', '.join(sorted(missing))}")


def render(oven, path):
    """Returns the piece drawn as a PNG file, with its place on the sheet."""
    root = expand(path.resolve(), set())
    check_references(path, root)
    place = tuple(int(root.attrib.pop(axis, 0)) for axis in "xy")
    root.attrib.update({"shape-rendering": "crispEdges", "text-rendering": "optimizeSpeed"})
    source = ElementTree.tostring(root)
    png = oven.intermediate(".png", [source], lambda png: run("rsvg-convert", "-o", png, stdin=source))
    return Piece(path.name, png, place, bool(SEE_THROUGH.search(path.read_text(encoding="utf-8"))))


def save_small(image, path):
    """Saves with a colour table where one will hold the picture exactly: phones fetch these files."""
    if colours := image.getcolors(256):
        index = {colour: i for i, (_, colour) in enumerate(colours)}
        indexed = Image.frombytes("P", image.size, bytes(map(index.get, image.getdata())))
        indexed.putpalette([channel for colour in index for channel in colour], "RGBA")
        image = indexed
    image.save(path, optimize=True)


def first_pixel(image, box, wanted):
    """The top-left-most pixel in the box for which wanted(pixel) holds."""
    left, top, right, bottom = box
    pixels = image.load()
    return next((x, y) for y in range(top, bottom) for x in range(left, right) if wanted(pixels[x, y]))


def check_colours(sheet, pieces):
    """Refuses what the sources' own colours cannot show: turning, scaling or outlining a part can blend
    colours that no source names, and soften edges that should be crisp. Only a piece that sets an
    opacity may be partly see-through, and even there each pixel keeps a colour of the palette."""
    palette = {tuple(int(code[i : i + 2], 16) for i in (1, 3, 5)) for code in palette_codes()}

    def owner(x, y):
        inside = [piece.name for piece, box in pieces if box[0] <= x < box[2] and box[1] <= y < box[3]]
        return f" (in {inside[-1]})" if inside else ""

    colours = (colour for _, colour in sheet.getcolors(sheet.width * sheet.height))
    strays = {colour for colour in colours if colour[3] and colour[:3] not in palette}
    if strays:
        x, y = first_pixel(sheet, (0, 0, *sheet.size), strays.__contains__)
        code = "#{:02x}{:02x}{:02x}".format(*sheet.getpixel((x, y))[:3])
        raise BakeError(f"the pixel ({x}, {y}){owner(x, y)} is {code}, which is not in the palette")
    blended = sheet.getchannel("A").point(lambda alpha: 255 if 0 < alpha < 255 else 0)
    for piece, box in pieces:
        if piece.see_through:
            blended.paste(0, box)
    if box := blended.getbbox():
        x, y = first_pixel(blended, box, bool)
        alpha = sheet.getpixel((x, y))[3]
        raise BakeError(f"the pixel ({x}, {y}){owner(x, y)} is partly see-through (alpha {alpha}), "
                        "but no piece there sets an opacity")


def bake_sheet(folder, oven):
    pieces = list(renderers.map(partial(render, oven), sorted(folder.glob("*.svg"))))
    if not pieces:
        raise BakeError("has no pieces")

    def assemble(path):
        images = [(piece, Image.open(piece.png).convert("RGBA")) for piece in pieces]
        size = [max(piece.place[axis] + image.size[axis] for piece, image in images) for axis in (0, 1)]
        sheet = Image.new("RGBA", size)
        for piece, image in images:
            sheet.alpha_composite(image, piece.place)
        boxes = [(piece.place[0], piece.place[1], piece.place[0] + image.width, piece.place[1] + image.height)
                 for piece, image in images]
        check_colours(sheet, list(zip(pieces, boxes)))
        save_small(sheet, path)

    ingredients = [Path(__file__), ART / "palette.gpl"]
    ingredients += [item for piece in pieces for item in (piece.png, piece.place, piece.see_through)]
    oven.bake(f"{folder.name}.png", ingredients, assemble)


def preview(oven, source, target, zoom):
    piece = Image.open(render(oven, source).png).convert("RGBA")
    page = Image.alpha_composite(Image.new("RGBA", piece.size, "#8fb8d0"), piece)
    page.resize((page.width * zoom, page.height * zoom), Image.NEAREST).save(target)
