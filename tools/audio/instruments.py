"""The band: General MIDI programs and drum keys by name, and where each player sits."""
from typing import NamedTuple


class Instrument(NamedTuple):
    program: int
    pan: float = 0.0  # -1 left to 1 right
    is_kit: bool = False


GLOCKENSPIEL = Instrument(9, 0.4)
MUSIC_BOX = Instrument(10, 0.3)
MARIMBA = Instrument(12, 0.35)
ACCORDION = Instrument(21, -0.15)
HARMONICA = Instrument(22, 0.15)
GUITAR = Instrument(24, -0.45)
STEEL_GUITAR = Instrument(25, -0.45)
UPRIGHT_BASS = Instrument(32)
SLAP_BASS = Instrument(36)
FIDDLE = Instrument(40, 0.25)
CELLO = Instrument(42, 0.3)
TREMOLO_STRINGS = Instrument(44, 0.4)
PIZZICATO = Instrument(45, 0.4)
HARP = Instrument(46, -0.4)
TIMPANI = Instrument(47, -0.15)
STRINGS = Instrument(48, -0.3)
CHOIR = Instrument(52, 0.2)
TRUMPET = Instrument(56, 0.15)
TROMBONE = Instrument(57, 0.25)
TUBA = Instrument(58)
HORN = Instrument(60, -0.25)
BRASS = Instrument(61, 0.2)
OBOE = Instrument(68, 0.15)
BASSOON = Instrument(70, -0.2)
CLARINET = Instrument(71, -0.25)
PICCOLO = Instrument(72, 0.2)
FLUTE = Instrument(73, 0.15)
PAN_FLUTE = Instrument(75, 0.15)
BANJO = Instrument(105, 0.45)
STEEL_DRUM = Instrument(114, -0.1)
KIT = Instrument(0, is_kit=True)

DRUM_KEYS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "floor": 41, "tom": 45, "hat": 46, "crash": 49,
    "jingle": 54, "bongo": 60, "slap": 62, "conga": 63, "tumba": 64, "shaker": 70, "clave": 75,
    "triangle": 81,
}
