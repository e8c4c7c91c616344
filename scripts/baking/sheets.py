"""Sprite sheets. Each folder assets/art/<Sheet>/ is one sheet; each SVG file in it is a piece that
lies on the sheet at its root element's x and y. Pieces take their characters from assets/art/cast/."""
import os
import re
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

from .oven import ASSETS, BakeError, run

ART = ASSETS / "art"
SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
PAINTS = re.compile(r"(?:fill|stroke|color)\s*[:=]\s*\"?(#\w+|[a-zA-Z]+)")
NOT_COLOURS = {"none", "url", "currentColor", "inherit"}

ElementTree.register_namespace("", SVG[1:-1])
renderers = ThreadPoolExecutor(os.cpu_count())


def recipes():
    return {folder.name: partial(bake_sheet, folder) for folder in sorted(ART.glob("[A-Z]*/"))}


def parse(path):
    try:
        text = path.read_text(encoding="utf-8")
        root = ElementTree.fromstring(text)
    except (OSError, ElementTree.ParseError) as error:
        raise BakeError(f"{path.name}: {error}") from None
    palette = set(re.findall(r"#\w{6}", (ART / "palette.gpl").read_text()))
    if strays := set(PAINTS.findall(text)) - palette - NOT_COLOURS:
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
    """Returns the piece as a PNG file, and its place on the sheet."""
    root = expand(path.resolve(), set())
    check_references(path, root)
    place = tuple(int(root.attrib.pop(axis, 0)) for axis in "xy")
    root.attrib.update({"shape-rendering": "crispEdges", "text-rendering": "optimizeSpeed"})
    source = ElementTree.tostring(root)
    return oven.intermediate(".png", [source], lambda png: run("rsvg-convert", "-o", png, stdin=source)), place


def save_small(image, path):
    """Saves with a colour table where one will hold the picture exactly: phones fetch these files."""
    if colours := image.getcolors(256):
        index = {colour: i for i, (_, colour) in enumerate(colours)}
        indexed = Image.frombytes("P", image.size, bytes(map(index.get, image.getdata())))
        indexed.putpalette([channel for colour in index for channel in colour], "RGBA")
        image = indexed
    image.save(path, optimize=True)


def bake_sheet(folder, oven):
    pieces = list(renderers.map(partial(render, oven), sorted(folder.glob("*.svg"))))
    if not pieces:
        raise BakeError("has no pieces")

    def assemble(path):
        images = [(Image.open(png).convert("RGBA"), place) for png, place in pieces]
        size = [max(place[axis] + image.size[axis] for image, place in images) for axis in (0, 1)]
        sheet = Image.new("RGBA", size)
        for image, place in images:
            sheet.alpha_composite(image, place)
        save_small(sheet, path)

    oven.bake(f"{folder.name}.png", [Path(__file__), *(item for piece in pieces for item in piece)], assemble)


def preview(oven, source, target, zoom):
    piece = Image.open(render(oven, source)[0]).convert("RGBA")
    page = Image.alpha_composite(Image.new("RGBA", piece.size, "#8fb8d0"), piece)
    page.resize((page.width * zoom, page.height * zoom), Image.NEAREST).save(target)
