"""The Deep: the fight with sea monsters, in C minor, 4/4 counted three, three, two."""
import instruments as band
from parts import bass, chords, counter, double, drums, lead, pad
from score import Section, Strain, Tune

A = Strain(
    8, "Cm | Db | Cm | G | Cm | Ab | Fm G | Cm",
    melody="""C5:3 G4:3 Eb5:2 | Db5:3 F5:3 Ab4:2 | G4:3 C5:3 Eb5 F5 | D5:3 B4:3 G4:2 |
              C5:3 Eb5:3 G5:2 | Ab5:3 Eb5:3 C5:2 | F5:2 Ab5 F5 D5:2 B4:2 | C5:6 r:2""",
    counter="""Eb4:8 | F4:6 Db4:2 | Eb4:6 C4:2 | B3:3 D4:3 B3:2 |
               G4:6 Eb4:2 | C4:3 Ab4:5 | Ab4:4 G4:4 | Eb4:2 G4 F4 Eb4 D4 C4:2""")
B = Strain(
    8, "Ab | Bb | Gm | Cm | Fm | Eb | Db | G7",
    melody="""Eb5 F5 Eb5 C5:3 Ab5:2 | F5:6 D5:2 | D5 Eb5 D5 Bb4:3 G5:2 | Eb5:6 C5:2 |
              F5 G5 Ab5 C6:3 Ab5:2 | Bb5:3 G5:3 Eb5:2 | Ab5:3 F5:3 Db5:2 | B4 D5 F5 G5:3 r:2""",
    counter="""Ab3:6 C4:2 | D4:2 Bb3 D4 F4:4 | G4:6 D4:2 | C4:2 G3 C4 Eb4:4 |
               Ab4:6 F4:2 | G4:3 Eb4:5 | F4:3 Db4:5 | D4:4 B3:4""")

SWELL = chords(band.HARP, "1:.5 2:.5 3:.5 4:.5 5:.5 4:.5 3:.5 2:.5 " * 2)
CURRENT = chords(band.MARIMBA, "1 2 3 1 2 3 4 2")
STABS = chords(band.BRASS, "x r:2 x r:2 x r", strum=0)
UNDERTOW = bass(band.CELLO, "1 1 8 1 1 8 1 5", octave=1, decibels=-7)
BASS = bass(band.UPRIGHT_BASS, "1:3 1:3 5:2", decibels=-7)
TIMPANI = bass(band.TIMPANI, "1:3 1:3 1:2", decibels=-8)
TOMS = drums("floor (tom) (tom) floor (tom) (tom) snare (tom)", "kick:3 kick:3 kick:2", "(shaker) " * 8,
             fill="tom:.5 " * 8 + "floor floor snare snare", crash=True, decibels=-6)

TUNE = Tune("musicBattleSea", 272, [
    Section(A, [lead(band.HORN, -1), CURRENT, pad(band.TREMOLO_STRINGS), UNDERTOW, BASS, TOMS]),
    Section(B, [lead(band.STRINGS), counter(band.HORN), SWELL, BASS, TIMPANI, TOMS]),
    Section(A, [lead(band.OBOE), counter(band.BASSOON, -1), SWELL, pad(band.CHOIR), BASS, TIMPANI], -1),
    Section(B, [lead(band.TRUMPET), double(band.FLUTE), counter(band.TROMBONE), STABS, UNDERTOW, BASS, TOMS]),
])
