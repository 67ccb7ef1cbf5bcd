"""The game's music, one module for each tune."""
from . import boarding_party, coconut_wages, cutlass_march, flourishes, harbour_morning, lantern_waltz, the_deep

TUNES = [harbour_morning.TUNE, coconut_wages.TUNE, lantern_waltz.TUNE, cutlass_march.TUNE,
         boarding_party.TUNE, the_deep.TUNE, flourishes.WIN, flourishes.LOSE]
