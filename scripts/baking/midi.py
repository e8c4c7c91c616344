"""Just enough of the MIDI file format to measure what abc2midi writes and to let it ring out."""
import struct
from dataclasses import dataclass, field

NOTE_ON, PROGRAM, PRESSURE, SYSEX, META = 0x90, 0xC0, 0xD0, 0xF0, 0xFF
END_OF_TRACK, TEMPO, METRE = 0x2F, 0x51, 0x58
HEADER = struct.Struct(">4sIHHH")


@dataclass
class Score:
    ticks_per_quarter: int
    tempos: set = field(default_factory=set)  # microseconds to a quarter note
    bar_lengths: set = field(default_factory=set)  # in ticks
    voice_ends: list = field(default_factory=list)  # the last tick of each track that has notes


def read_number(stream):
    number = 0
    for byte in stream:
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            return number
    return None


def write_number(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def events(track):
    """Yields (tick, status, data). abc2midi gives every event its own status byte."""
    stream, tick = iter(track), 0
    while (delay := read_number(stream)) is not None:
        tick += delay
        status = next(stream)
        data = [next(stream)] if status == META else []
        size = read_number(stream) if status >= SYSEX else 1 if status & 0xF0 in (PROGRAM, PRESSURE) else 2
        yield tick, status, bytes(data + [next(stream) for _ in range(size)])


def tracks(midi):
    """Yields each track's list of events."""
    start = HEADER.size
    while start < len(midi):
        end = start + 8 + int.from_bytes(midi[start + 4:start + 8], "big")
        yield list(events(midi[start + 8:end]))
        start = end


def measure(midi):
    score = Score(HEADER.unpack_from(midi)[-1])
    for track in tracks(midi):
        for _, status, data in track:
            if status == META and data[0] == TEMPO:
                score.tempos.add(int.from_bytes(data[1:], "big"))
            elif status == META and data[0] == METRE:
                score.bar_lengths.add(4 * score.ticks_per_quarter * data[1] >> data[2])
        if any(status & 0xF0 == NOTE_ON for _, status, _ in track):
            score.voice_ends.append(track[-1][0])
    return score


def lengthened(midi, ticks):
    """The file with one more track, which is silent and keeps the player going until the given tick."""
    tag, size, _, count, division = HEADER.unpack_from(midi)
    track = write_number(ticks) + bytes([META, END_OF_TRACK, 0])
    return HEADER.pack(tag, size, 1, count + 1, division) + midi[HEADER.size:] + b"MTrk" + len(track).to_bytes(4, "big") + track
