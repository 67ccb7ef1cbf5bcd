"""Boarding Party: the fight between ships, a headlong slip jig in A minor, 9/8."""
import instruments as band
from parts import bass, chords, counter, double, drums, lead, pad
from score import Section, Strain, Tune

A = Strain(
    9, "Am | G | F | E | Am | C | Dm Dm E | Am",
    melody="""E5:2 A4 C5 B4 A4 E5:2 A5 | G5:2 D5 B4 C5 D5 G4:3 | A4 C5 F5 A5:2 G5 F5 E5 F5 | E5:2 B4 G#4 A4 B4 E5:3 |
              E5:2 A4 C5 B4 A4 E5:2 A5 | G5:2 E5 C6:2 G5 E5 F5 G5 | A5 F5 D5 F5 E5 D5 B4:2 G#4 | A4:6 r:3""",
    counter="""A3:6 C4:3 | B3:6 D4:3 | C4:3 F4:3 A4:3 | G#4:3 E4:3 B3:3 |
               C4:6 E4:3 | E4:3 G4:6 | F4:3 D4:3 E4:3 | C4:3 E4 D4 C4 A3:3""")
B = Strain(
    9, "F | C | Dm | Am | F | G | Bb | E7",
    melody="""C5:3 F5:3 A5:3 | G5:5 F5 E5:3 | D5:3 F5:2 G5 A5:3 | E5:6 C5:3 |
              C5:3 F5:3 C6:3 | B5:5 A5 G5:3 | F5:3 Bb5:2 F5 D5:3 | E5:3 G#5:3 B5:2 r""",
    counter="""A4:6 F4:3 | E4:3 C4 D4 E4 G4:3 | F4:6 D4:3 | C4:3 A3 C4 E4 A4:3 |
               A4:6 F4:3 | G4:3 D4 G4 A4 B4:3 | Bb4:6 F4:3 | G#4:3 E4:3 D4:3""")

GALLOP = chords(band.STEEL_GUITAR, "x:2 x " * 3)
SAW = chords(band.STRINGS, "x r x " * 3, strum=0)
BASS = bass(band.UPRIGHT_BASS, "1:2 1 5:2 1 8:2 5")
TIMPANI = bass(band.TIMPANI, "1:6 1:3", decibels=-9)
DECK = drums("kick:3 kick:3 kick:3", "floor (tom) (tom) snare:2 (snare) snare (snare) (snare)", "jingle:3 " * 3,
             fill="snare snare snare tom tom tom floor floor floor", crash=True, decibels=-6)
BOOTS = drums("floor:2 (floor) clap:3 clap:3", fill="(snare) (snare) (snare) " + "snare " * 6)

TUNE = Tune("musicBattleShip", 400, [
    Section(A, [lead(band.ACCORDION), double(band.FIDDLE), GALLOP, BASS, DECK]),
    Section(A, [lead(band.ACCORDION), double(band.PICCOLO, 1), counter(band.TROMBONE), SAW, BASS, DECK]),
    Section(B, [lead(band.TRUMPET), counter(band.HORN), SAW, BASS, TIMPANI, DECK]),
    Section(A, [lead(band.BANJO), counter(band.BASSOON, -1), BASS, BOOTS]),
    Section(B, [lead(band.BRASS), double(band.STRINGS), counter(band.ACCORDION), pad(band.CHOIR), GALLOP, BASS,
                TIMPANI, DECK]),
])
