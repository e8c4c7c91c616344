"""Music and effects, as Ogg Vorbis. assets/music/ holds looping tunes in ABC notation; assets/effects/
holds sox recipes (.sox) and jingles (.abc). docs/sound.md describes the sources."""
import math
import re
import tempfile
from array import array
from functools import partial
from pathlib import Path

from . import midi
from .oven import ASSETS, BakeError, run

# The file itself: the link beside it may be pointed at another bank, which would change every tune.
SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Full.sf3")
RATE = 44100
RING_SECONDS = 4  # for the last notes and their echo to die away
MUSIC_CEILING = -3  # dB; the rest is left for the effects
TRACK_END_TICKS = 26  # abc2midi ends a track this long after its last bar line
SEAM_SECONDS = 0.05  # of music either side of the loop's seam that it is measured against
ROOM = {"room-size": 0.55, "damp": 0.35, "width": 0.8, "level": 0.6}


def recipes():
    kinds = {"music/*.abc": make_tune, "effects/*.abc": make_jingle, "effects/*.sox": make_effect}
    return {source.stem: partial(bake_sound, source, make)
            for pattern, make in kinds.items() for source in sorted(ASSETS.glob(pattern))}


def bake_sound(source, make, oven):
    oven.bake(f"{source.stem}.ogg", [source, Path(__file__), Path(midi.__file__)], partial(make, source))


def sox(*words, stdin=None):
    # -R seeds the noise and the Ogg stream's serial number, so that every bake gives the same bytes.
    return run("sox", "-R", *words, stdin=stdin)


def raw(channels):
    return "-t", "f32", "-r", RATE, "-c", channels, "-"


def level(source, name):
    """The amplitude that a comment line of the source such as '% peak: -12 dB' asks for."""
    match = re.search(rf"^[%#] {name}: (-\d+(?:\.\d+)?) dB$", source.read_text(encoding="utf-8"), re.MULTILINE)
    if not match:
        raise BakeError(f"has no comment line of the form '{name}: -12 dB'")
    return 10 ** (float(match[1]) / 20)


def peak(samples):
    if not any(samples):
        raise BakeError("is silent")
    return max(map(abs, samples))


def add(samples, layer):
    """Mixes the layer into the start of the samples, lengthening them if need be."""
    samples.extend([0] * (len(layer) - len(samples)))
    for i, sample in enumerate(layer):
        samples[i] += sample


def compile_abc(source):
    with tempfile.TemporaryDirectory() as folder:
        target = Path(folder) / "tune.mid"
        # abc2midi reports success whatever it finds, and prints its complaints on standard output.
        report = run("abc2midi", source, "-o", target).decode(errors="replace")
        if complaints := re.findall(r"^.*(?:warning|error).*$", report, re.IGNORECASE | re.MULTILINE):
            raise BakeError("abc2midi: " + "\n  ".join(complaints))
        if not target.exists():
            raise BakeError("holds no tune")
        return target.read_bytes()


def length_in_ticks(score):
    """The tune's length, once it is known to be the same whole number of bars in every voice."""
    if len(score.tempos) != 1 or len(score.bar_lengths) != 1:
        raise BakeError("must keep to one tempo and one metre")
    if not score.voice_ends:
        raise BakeError("has no notes")
    (bar,) = score.bar_lengths
    lengths = [end - TRACK_END_TICKS for end in score.voice_ends]
    if len(set(lengths)) > 1:
        raise BakeError(f"the voices are of unequal length: {', '.join(f'{ticks / bar:g}' for ticks in lengths)} bars")
    if lengths[0] % bar:
        raise BakeError(f"lasts {lengths[0] / bar:g} bars, which is not a whole number")
    return lengths[0]


def perform(source, channels):
    """Plays an ABC file. Returns the samples, and how many of them come before the last bar line."""
    notes = compile_abc(source)
    score = midi.measure(notes)
    ticks = length_in_ticks(score)
    if not SOUNDFONT.exists():  # fluidsynth would quietly take another
        raise BakeError(f"{SOUNDFONT.name} is not installed; run scripts/setup")
    (tempo,) = score.tempos
    tick_seconds = tempo / 1e6 / score.ticks_per_quarter
    with tempfile.TemporaryDirectory() as folder:
        played, recorded = Path(folder) / "tune.mid", Path(folder) / "tune.wav"
        played.write_bytes(midi.lengthened(notes, ticks + round(RING_SECONDS / tick_seconds)))
        room = (f"-osynth.reverb.{name}={value}" for name, value in ROOM.items())
        run("fluidsynth", "-niq", "--gain=0.3", "--chorus=0", *room, "-r", RATE, "-O", "float", "-F", recorded, SOUNDFONT, played)
        samples = array("f", sox(recorded, *raw(channels), "highpass", 45))
    return samples, round(ticks * tick_seconds * RATE) * channels


def make_tune(source, target):
    samples, end = perform(source, channels=2)
    # What rings on past the last bar is laid over the first, so the end runs into the start without a break.
    loop = samples[:end]
    add(loop, samples[end:2 * end])
    check_seam(loop, channels=2)
    highest = peak(loop)
    gain = level(source, "loudness") / math.sqrt(sum(sample * sample for sample in loop) / end)
    if (top := 20 * math.log10(highest * gain)) > MUSIC_CEILING:
        raise BakeError(f"peaks at {top:.1f} dB, above {MUSIC_CEILING} dB: lower its loudness or its loudest notes")
    sox(*raw(2), "-C", 3, "--comment", "", target, "vol", gain, stdin=loop.tobytes())


def check_seam(loop, channels):
    """A break in the wave where the end runs into the start is heard as a click, each time round. There
    the wave may bend no more sharply than half as much as the music does anywhere just before or after."""
    frames = round(SEAM_SECONDS * RATE)
    if len(loop) < 2 * frames * channels:
        raise BakeError("is too short to loop")
    ring = loop[-frames * channels:] + loop[:frames * channels]

    def bend(frame):
        at = frame * channels
        return max(abs(ring[at + c - channels] - 2 * ring[at + c] + ring[at + c + channels]) for c in range(channels))

    bends = [bend(frame) for frame in range(1, 2 * frames - 1)]
    at_seam = bends[frames - 2:frames]  # the last frame and the first
    if max(at_seam) > max(bends[:frames - 2] + bends[frames:]) / 2:
        raise BakeError("breaks where it loops: the end does not run smoothly into the start")


def make_jingle(source, target):
    samples, end = perform(source, channels=1)
    save_effect(source, samples[:end], target, fade_seconds=0.25)


def make_effect(source, target):
    samples = array("f")
    for line in source.read_text(encoding="utf-8").splitlines():
        if recipe := line.partition("#")[0].strip():
            add(samples, synthesise(recipe))
    save_effect(source, samples, target, fade_seconds=0.005)


def synthesise(recipe):
    if not re.match(r"synth +\d*\.?\d*[1-9]", recipe):  # without a length sox would go on for ever
        raise BakeError(f"a layer must start with synth and its length in seconds: {recipe}")
    layer = array("f", sox("-r", RATE, "-n", *raw(1), *recipe.split()))
    if abs(sum(layer)) > peak(layer) * len(layer) / 5:
        raise BakeError(f"a layer hardly oscillates (write a falling sweep as 900:300, not 900/300): {recipe}")
    return layer


def save_effect(source, samples, target, fade_seconds):
    gain = level(source, "peak") / peak(samples)
    scaled = array("f", (sample * gain for sample in samples))
    fade = "fade", "h", 0, f"{len(scaled)}s", fade_seconds
    sox(*raw(1), "-C", 4, "--comment", "", target, *fade, stdin=scaled.tobytes())
