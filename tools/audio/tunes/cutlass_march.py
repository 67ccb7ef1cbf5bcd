"""Cutlass March: the fight on land, a quick march in G minor, 4/4."""
import instruments as band
from parts import bass, chords, counter, double, drums, lead, pad
from score import Section, Strain, Tune

A = Strain(
    8, "Gm | Gm | Eb | D | Gm | Cm | Eb D | Gm",
    melody="""G4:1.5 G4:.5 D5:2 r C5 Bb4 C5 | D5:3 Bb4 G4:2 r:2 | G4:1.5 G4:.5 Eb5:2 r D5 C5 Bb4 | A4:3 F#4 D4:2 r:2 |
              G4:1.5 Bb4:.5 D5:2 G5:3 F5 | Eb5:1.5 D5:.5 C5:2 G5:3 Eb5 | Bb4 C5 Eb5:2 D5 C5 A4:2 | G4:6 r:2""",
    counter="""Bb3:4 D4:4 | G4:4 r D4 Bb3 D4 | Eb4:4 G4:4 | F#4:4 r A3 C4 D4 |
               Bb3:4 D4:4 | C4:4 Eb4:4 | G4:4 F#4:4 | D4:2 Bb3 C4 D4 Bb3 G3:2""")
B = Strain(
    8, "Bb | F | Cm | Gm | Eb | Bb | Cm | D7",
    melody="""F5:4 D5:2 Bb4 D5 | C5:3 F5 A5:4 | G5:4 Eb5:2 C5 Eb5 | D5:3 G5 Bb5:4 |
              Bb5:3 G5 Eb5:2 G5:2 | F5:3 D5 Bb4:2 D5:2 | C5 D5 Eb5 F5 G5:2 Eb5:2 | F#5:2 A5:2 D5:2 r:2""",
    counter="""Bb3:2 D4:2 F4:4 | A4:4 F4 G4 A4 F4 | Eb4:4 G4:4 | Bb4:4 G4 A4 Bb4 G4 |
               G4:4 Bb4:4 | D4:4 F4:4 | Eb4:4 C4:4 | D4:4 C4:2 A3:2""")
STANDOFF = Strain(
    8, "Gm | Ab | Gm | D",
    melody="G4 r G4 Bb4 D5 r:3 | Ab4 r Ab4 C5 Eb5 r:3 | D5 r D5 G5 Bb5 r G5 r | A5 F#5 D5 A4 F#4 A4 D5 r")

DRIVE = chords(band.STRINGS, "x r x x r x x r", strum=0)
BASS = bass(band.TUBA, "1 r 5 r 1 r 5 1")
TIMPANI = bass(band.TIMPANI, "1:8 | 1:6 1 1", decibels=-9)
MARCH = drums("kick:4 kick:4", "snare (snare):.5 (snare):.5 snare (snare) " * 2,
              fill="snare:.5 (snare):.5 " * 4 + "tom tom floor floor", crash=True, decibels=-6)

TUNE = Tune("musicBattleLand", 288, [
    Section(A, [lead(band.TRUMPET), DRIVE, BASS, TIMPANI, MARCH]),
    Section(A, [lead(band.BRASS), double(band.PICCOLO, 1), counter(band.HORN), DRIVE, BASS, MARCH]),
    Section(B, [lead(band.STRINGS), double(band.FLUTE), counter(band.TROMBONE),
                chords(band.BANJO, "r x r x r x x x"), BASS, MARCH]),
    Section(STANDOFF, [lead(band.MARIMBA), double(band.BASSOON, -2), pad(band.TREMOLO_STRINGS), TIMPANI, MARCH]),
    Section(B, [lead(band.TRUMPET), double(band.GLOCKENSPIEL), counter(band.HORN), DRIVE, BASS, TIMPANI, MARCH]),
])
