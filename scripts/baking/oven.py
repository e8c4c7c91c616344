"""What all recipes share: running tools, and making a file again only when its ingredients change."""
import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"


class BakeError(Exception):
    """A fault in a source file, or a tool that failed."""


def run(*command, stdin=None):
    """Runs a tool and returns the bytes that it printed."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed; run scripts/setup") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def digest(ingredients):
    """A fingerprint of some files (by their contents), bytes and plain values."""
    total = hashlib.sha1()
    for item in ingredients:
        data = item.read_bytes() if isinstance(item, Path) else item if isinstance(item, bytes) else repr(item).encode()
        total.update(hashlib.sha1(data).digest())
    return total.hexdigest()


class Oven:
    def __init__(self, out):
        self.out = out.resolve()
        self.cache = self.out.with_name(self.out.name + "-cache")
        for folder in (self.out, self.cache):
            folder.mkdir(parents=True, exist_ok=True)

    def bake(self, file_name, ingredients, make):
        """Has make(path) write the asset, unless it already exists from the same ingredients."""
        target, stamp, wanted = self.out / file_name, self.cache / f"{file_name}.stamp", digest(ingredients)
        if target.exists() and stamp.exists() and stamp.read_text() == wanted:
            return
        self._write(target, make)
        stamp.write_text(wanted)
        print(f"baked {file_name}", flush=True)

    def intermediate(self, suffix, ingredients, make):
        """The path of a working file that make(path) writes once for these ingredients."""
        target = self.cache / (digest(ingredients) + suffix)
        if not target.exists():
            self._write(target, make)
        return target

    def _write(self, target, make):
        # Made aside and moved into place, so that a failed bake leaves no half-written file.
        with tempfile.TemporaryDirectory(dir=self.cache) as folder:
            draft = Path(folder) / target.name
            make(draft)
            os.replace(draft, target)
