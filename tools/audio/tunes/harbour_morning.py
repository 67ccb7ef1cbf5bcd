"""Harbour Morning: a jig in D major, 6/8."""
import instruments as band
from parts import bass, chords, counter, double, drums, lead, pad
from score import Section, Strain, Tune

A = Strain(
    6, "D | G D | Bm | Em A | D | G D | Em A | D",
    melody="""A4:2 D5 F#5:2 E5 | D5:2 B4 A4:2 F#4 | B4:2 D5 F#5 E5 D5 | E5:2 G5 E5 C#5 A4 |
              A4:2 D5 F#5:2 A5 | B5:2 G5 A5:2 F#5 | G5 F#5 E5 A4 B4 C#5 | D5:5 r""",
    counter="""F#4:3 A4:3 | G4:3 F#4:2 D4 | D4:3 F#4:3 | G4:3 A4:2 G4 |
               F#4:3 D4:3 | D4:2 G4 F#4:2 A4 | B4:3 E4:2 G4 | F#4:2 E4 D4:3""")
B = Strain(
    6, "G | D | Em | Bm | G | D Bm | E7 | A7",
    melody="""B5:3 B5 A5 G5 | A5:2 F#5 D5:3 | G5:3 G5 F#5 E5 | F#5:2 D5 B4:3 |
              B4 D5 G5 B5:2 G5 | A5:2 F#5 D5 E5 F#5 | G#5:2 E5 B4 C#5 D5 | C#5:2 E5 A5:2 r""",
    counter="""G4:2 B4 D5:3 | F#4:3 F#4 G4 A4 | B4:3 G4:3 | D4:3 D4 E4 F#4 |
               G4:6 | F#4:3 B4:3 | B4:3 G#4:3 | A4:3 G4:3""")
BRIDGE = Strain(
    6, "Bm | F#m | G | D | Em | Bm | G | A",
    melody="""F#5:3 D5:2 B4 | C#5:3 A4:3 | B4:2 D5 G5:2 E5 | F#5:6 |
              E5:3 G5:2 E5 | D5:3 F#5:2 D5 | B4:3 D5:2 E5 | E5:5 r""",
    counter="""B3:6 | A3:3 C#4:2 F#4 | G4:3 D4:3 | D4:2 E4 F#4 G4 A4 |
               G4:6 | F#4:3 B3:3 | G4:3 B4:3 | A4:2 E4 C#4:3""")
TURNAROUND = Strain(6, "D | G | D | A7", counter="D5 A4 F#4 D4:3 | G4 B4 D5 B4:3 | A4 F#4 A4 D5:3 | C#5 B4 A4 G4:2 E4")

STRUM = chords(band.GUITAR, "x:2 x x:2 x")
BANJO_ROLL = chords(band.BANJO, "1 2 3 4 3 2", decibels=-11)
BASS = bass(band.UPRIGHT_BASS, "1:3 5:3 | 1:3 1:2 5")
FRAME_DRUM = drums("floor:2 (tom) tom (tom) (tom)", "r:3 jingle:3", decibels=-11)
DANCE = drums("kick:3 kick:3", "(jingle):2 (jingle) jingle:2 (jingle)", fill="tom (tom) tom floor (floor) floor")

TUNE = Tune("musicVillage1", 312, [
    Section(A, [lead(band.ACCORDION), STRUM, BASS, FRAME_DRUM]),
    Section(A, [lead(band.FLUTE), counter(band.ACCORDION), STRUM, BASS, FRAME_DRUM]),
    Section(B, [lead(band.FIDDLE), counter(band.CLARINET), STRUM, BASS, DANCE]),
    Section(A, [lead(band.ACCORDION), double(band.PICCOLO, 1), BANJO_ROLL, STRUM, BASS, DANCE]),
    Section(BRIDGE, [lead(band.FLUTE), counter(band.CELLO, -1), chords(band.HARP, "1 2 3 4 3 2"),
                     bass(band.UPRIGHT_BASS, "1:6")], -1.5),
    Section(BRIDGE, [lead(band.FIDDLE), counter(band.CLARINET), pad(band.STRINGS), STRUM, BASS, FRAME_DRUM], -1),
    Section(B, [lead(band.ACCORDION), double(band.FLUTE), counter(band.HORN, -1), BANJO_ROLL, BASS, DANCE]),
    Section(A, [lead(band.FIDDLE), double(band.PICCOLO, 1), counter(band.ACCORDION), STRUM, BANJO_ROLL, BASS, DANCE]),
    Section(TURNAROUND, [counter(band.PIZZICATO), STRUM, BASS, FRAME_DRUM], 1),
])
