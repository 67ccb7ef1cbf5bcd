"""Lantern Waltz: an evening shanty in E minor that opens into G major, 3/4."""
import instruments as band
from parts import bass, chords, counter, double, drums, lead, pad
from score import Section, Strain, Tune

A = Strain(
    6, "Em | G | D | Em | C | G | Am | B7 | Em | G | A | Em | C | D | Em | Em",
    melody="""E5:3 F#5 G5:2 | D5:2 B4:2 G4:2 | A4:3 D5 F#5:2 | E5:4 B4:2 |
              C5:3 E5 G5:2 | B5:3 A5 G5:2 | E5:2 C5 D5 E5:2 | F#5:4 B4:2 |
              E5:3 F#5 G5:2 | B5:2 G5:2 D5:2 | C#5:3 E5 A5:2 | G5:3 F#5 E5:2 |
              G5:2 E5 D5 C5:2 | A4:2 D5:2 F#5:2 | E5:6 | r:4 B4 D5""",
    counter="""G4:6 | G4:4 D4:2 | F#4:4 A4:2 | G4:2 E4 F#4 G4:2 |
               E4:6 | D4:2 G4:2 B4:2 | A4:6 | A4:2 F#4:2 D#4:2 |
               G4:4 E4:2 | D4:4 B4:2 | A4:4 C#5:2 | B4:6 |
               C5:4 G4:2 | F#4:4 A4:2 | G4:2 B4 A4 G4 F#4 | E4:6""")
B = Strain(
    6, "G | D | C | G | Am | Em | C | D | G | Bm | C | G | Am | Em | B7 | B7",
    melody="""G5:4 B5:2 | A5:3 F#5 D5:2 | E5:2 G5:2 C6:2 | B5:6 |
              A5:3 G5 E5:2 | G5:3 E5 B4:2 | C5 D5 E5:2 G5:2 | F#5:4 D5:2 |
              G5:4 B5:2 | B5:3 F#5 D5:2 | E5 G5 C6:2 A5:2 | G5:4 D5:2 |
              C5:3 E5 A5:2 | G5:3 F#5 E5:2 | D#5:2 F#5:2 A5:2 | F#5:4 r:2""",
    counter="""B4:4 G4:2 | F#4:6 | G4:4 E4:2 | D4:2 G4 A4 B4:2 |
               C5:6 | B4:4 G4:2 | E4:6 | D4:2 F#4 G4 A4:2 |
               B4:6 | D5:4 B4:2 | C5:4 E4:2 | D4:2 G4:2 B4:2 |
               A4:6 | B4:4 G4:2 | F#4:4 D#4:2 | B3:2 D#4:2 F#4:2""")

OOM = bass(band.UPRIGHT_BASS, "1:4 r:2 | 1:4 5:2")
PAH_PAH = chords(band.STEEL_GUITAR, "r:2 x:2 x:2")
HARP = chords(band.HARP, "1 2 3 4 5 3")
SOFT = drums("(floor):2 (shaker):2 (shaker):2", "(triangle):6 | r:6 | r:6 | r:6", decibels=-15)
STOMP = drums("kick:2 jingle:2 (jingle) (jingle)", fill="floor:2 tom (tom) tom:2", decibels=-11)

TUNE = Tune("musicVillage3", 288, [
    Section(A, [lead(band.HARMONICA), PAH_PAH, OOM, SOFT]),
    Section(B, [lead(band.FIDDLE), counter(band.ACCORDION), PAH_PAH, OOM, STOMP]),
    Section(A, [lead(band.FLUTE), double(band.MUSIC_BOX), counter(band.CELLO, -1), HARP, OOM, SOFT], -1.5),
    Section(B, [lead(band.ACCORDION), double(band.FLUTE), counter(band.HORN, -1), pad(band.CHOIR),
                chords(band.PIZZICATO, "r:2 x:2 x:2"), OOM, STOMP]),
])
