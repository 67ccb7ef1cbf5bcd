"""The two short endings of a battle."""
import instruments as band
from parts import bass, counter, double, drums, lead, pad
from score import Section, Strain, Tune

CHEER = Strain(
    6, "D | G A | D",
    melody="D5 A4 D5 F#5:2 D5 | G5 D5 B4 E5 G5 A5 | A5:6",
    counter="F#4:3 A4:3 | B4:3 C#5:3 | D5:6")
LAMENT = Strain(
    4, "Gm | Cm D | Gm",
    melody="D5:1.5 Bb4:.5 G4 Bb4 | Eb5 C5 A4 F#4 | G4:4",
    counter="Bb3:4 | C4:2 A3:2 | Bb3:4")

WIN = Tune("musicBattleWin", 320, loops=False, form=[
    Section(CHEER, [lead(band.TRUMPET), double(band.GLOCKENSPIEL), counter(band.HORN), pad(band.STRINGS),
                    bass(band.TUBA, "1:3 5:3 | 1:3 1:3 | 1:6"),
                    drums("snare (snare) (snare) snare:3 | snare (snare) (snare) snare snare snare | crash:6",
                          "kick:6")]),
])
LOSE = Tune("musicBattleLose", 200, loops=False, form=[
    Section(LAMENT, [lead(band.ACCORDION), double(band.TROMBONE, -1), counter(band.CELLO), pad(band.STRINGS),
                     bass(band.TUBA, "1:4 | 1:2 1:2 | 1:4"), bass(band.TIMPANI, "1:4 | r:4 | 1:4", decibels=-8)]),
])
