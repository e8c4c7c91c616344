"""Fails if a folder of src/ includes one that it should not know of."""
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[1] / "src"
# A folder may include itself and any folder of a lower layer.
LAYERS = {"platform": 0, "core": 1, "battle": 2, "enemies": 3, "scenes": 3, "dungeon": 3, "loop": 4, "hosts": 5}

faults = []
for path in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
    folder = path.relative_to(SRC).parts[0]
    for bracket, header in re.findall(r'#include (["<])([^">]+)', path.read_text(encoding="utf-8")):
        target = header.split("/")[0]
        if bracket == "<":
            allowed = folder == "hosts" or re.fullmatch(r"[a-z_]+", header)
        else:
            allowed = target == folder or LAYERS.get(target, len(LAYERS)) < LAYERS[folder]
        if not allowed:
            faults.append(f"{path.relative_to(SRC)} includes {header}")
sys.exit("\n".join(faults) or 0)
