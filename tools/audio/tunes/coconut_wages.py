"""Coconut Wages: a call-and-answer calypso in F major, 4/4."""
import instruments as band
from parts import bass, chords, counter, double, drums, lead
from score import Section, Strain, Tune

A = Strain(
    8, "F | Bb | C7 | F | F | Gm | C7 | F",
    melody="""C5 F5:2 A5 r G5 F5:2 | D5 F5:2 D5 Bb4:2 r:2 | C5 E5:2 G5 r F5 E5 D5 | C5:3 A4 r:4 |
              C5 F5:2 A5 r Bb5 C6:2 | Bb5 G5:2 D5 G5:2 r A5 | G5 E5:2 C5 r D5 E5:2 | F5:3 F5 r:4""",
    counter="""A4:6 F4:2 | F4:4 r D4 F4 G4 | E4:4 G4:4 | F4:3 r C4 D4 F4 G4 |
               A4:4 F4:4 | G4:3 Bb4:3 G4:2 | E4:4 Bb4:4 | A4:3 r C5 A4 G4 F4""")
B = Strain(
    8, "Bb | C | Am | Dm | Gm | F | G7 | C7",
    melody="""F5:3 G5:3 F5:2 | E5:3 D5 C5:4 | E5:3 A5:3 G5 E5 | F5:3 E5 D5:4 |
              r D5 G5 A5 Bb5:2 A5 G5 | A5:3 F5:3 C5:2 | B4 D5:2 F5 r G5 F5 D5 | E5:2 G5 C5 r:4""",
    counter="""D4:4 Bb4:4 | G4:4 r E4 G4 E4 | A4:4 C5:4 | A4:4 r F4 E4 D4 |
               Bb3:4 D4:4 | C4:3 F4:3 A4:2 | G4:4 B4:4 | C5:3 r Bb4 A4 G4 E4""")
BREAK = Strain(
    8, "Dm | Bb | Gm | C7",
    melody="D5 D5 r A4 D5 F5 r:2 | D5 D5 r Bb4 D5 F5 r:2 | G5 G5 r D5 G5 Bb5 r A5 | G5 r E5 r C5 r:3")

OFFBEAT = chords(band.GUITAR, "r x r x r x x x")
RIPPLE = chords(band.MARIMBA, "1 3 2 4 r 3 2 3", decibels=-10)
BASS = bass(band.UPRIGHT_BASS, "1:3 3:3 5:2 | 1:3 5:3 1:2")
SHAKER = "shaker (shaker) " * 4
CONGAS = "tumba:2 slap (conga) r slap conga conga"
LIGHT = drums(SHAKER, "clave:3 clave:3 clave:2 | r:2 clave:2 clave:4", decibels=-14)
FULL = drums(SHAKER, CONGAS, "kick:4 kick:4", fill="bongo:.5 bongo:.5 bongo conga conga r tumba tumba slap")

TUNE = Tune("musicVillage2", 240, [
    Section(A, [lead(band.STEEL_DRUM), OFFBEAT, BASS, LIGHT]),
    Section(A, [lead(band.PAN_FLUTE), counter(band.MARIMBA), OFFBEAT, BASS, FULL]),
    Section(B, [lead(band.ACCORDION), counter(band.STEEL_DRUM), RIPPLE, OFFBEAT, BASS, FULL]),
    Section(BREAK, [lead(band.MARIMBA), double(band.BASSOON, -2), BASS, FULL]),
    Section(B, [lead(band.FLUTE), counter(band.CLARINET), RIPPLE, BASS, LIGHT], -1),
    Section(A, [lead(band.STEEL_DRUM), double(band.FLUTE), counter(band.TROMBONE, -1), OFFBEAT, BASS, FULL]),
])
