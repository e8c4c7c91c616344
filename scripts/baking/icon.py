"""The icon of the window and the page: the title's emblem, enlarged."""
from pathlib import Path

from PIL import Image

from .sheets import ART, render, save_small

EMBLEM = ART / "Title/bullseye.svg"
SIZE = 192


def recipes():
    return {"Icon": bake_icon}


def bake_icon(oven):
    emblem = render(oven, EMBLEM).png

    def enlarge(path):
        save_small(Image.open(emblem).convert("RGBA").resize((SIZE, SIZE), Image.NEAREST), path)

    oven.bake("Icon.png", [Path(__file__), emblem], enlarge)
