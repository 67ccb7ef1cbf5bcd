"""The enemies of the open sea, by number."""

from . import effects
from .beast import Beast, flap, jab, jaw, still, striking, sway
from .pixels import coil, grid, rounded, symmetric

_CLAW = """
    ..rr...
    .roor.r
    rooR..rr
    rorR..rr
    rorrR.rr
    rrrrrrrR
    .rrrrrR
    ..RrrR
    ...rR
    ...rRR
    ....rRR
"""
CRAB = Beast(
    parts=(still(symmetric("..rrr.... .rR..rr rR..rR.r R..rR..rR ...R...R.....", 0, 13)),
           still(symmetric("""
               ...KK...
               ...WWK
               ...WKW
               ...WWW
               ....r
               ..rrrrrr
               .roooooo
               rooorrrr
               rorrrrrr
               rrrrrrMM
               RrrrrMWW
               .RR88888
               ..R77777
           """, 5, 3)),
           jab(grid(_CLAW, -1, 0), -2, 4),
           flap(grid(_CLAW).mirrored(27).moved(0, 2), 19, 0.2)),
    eyes=((9, 5), (16, 5)), effect=effects.IMPACT, muzzle=(0, 6), afloat=True)

JELLYFISH = Beast(
    parts=(sway(grid("""
               .p..v.pp.v..p.p
               .p..v.pP.v..p.p
               p..v..Pp..v..p.p
               p..v..pP..v..p.p
               .p..v.Pp.v..p..p
               .p..v..pPv..p.p
               ..p..v.Pp.v..p
               ..p..v.pP.v..p
               .p...v..p..v
               .p......P
           """, 2, 12), 12, 0.3),
           still(grid("""
               ......pppppp
               ....ppWWpppppp
               ..ppWWWppppPPppp
               .ppWWppppppPPpppP
               .pWpppppppppppppP
               pppKKpppKKppppPPpP
               ppppWKpKWpppppPPpP
               ppppWKpKWpppppppPP
               pppPppppppPppppPPP
               PpppppMMpppppPPPPP
               vvPPvvPPvvPPvvPPvv
               .vv..vv..vv..vv.v
           """))),
    eyes=((4, 6), (9, 6)), effect=effects.SPARK, muzzle=(1, 14), hover=3, afloat=True)

PUFFERFISH = Beast(
    parts=(flap(grid("...rr ..rYr rrYYr rYYr rrYYr ..rYr ...rr", 20, 7), 20, 0.5),
           striking(grid("""
               ..........9
               .....9....9....9
               ......9.......9
               ..
               ..9...............9
               ...9.............9
           """) + grid("9.............9 .9...........9", 3, 15).upside_down(32)
               + grid(".9.......9 9....9....9 .....9", 5, 18),
               grid("""
               ..........W
               ...W......9......W
               ....9.....9.....9
               .....9.........9
               W...................W
               .9.................9
               ..9...............9
           """, 0, -1) + grid("..9.............9 .9...............9 W...9.........9...W "
                              "...9.....9.....9 ..W......9......W .........W", 1, 16)),
           still(grid("""
               .......yyyyyy
               .....yyllyyOyyy
               ...yyllyyyyyyOyY
               ..KKKlyyKKyOyyyYY
               ..yWWKyKWWWyyyOYY
               .yyWKWyWKKWyOyyyYY
               .yyWKWyWKKWyyyyOYY
               .yyyWyyyWWyyyyyYYY
               .yrrryyyyyyyyrrYYY
               .rrMrr9999yyrYYrYY
               .9rrr999999999rr77
               .99999989999899877
               ..999999999999877
               ..998999899988777
               ...8999999888777
               .....888887777
               .......77777
           """, 1, 2))),
    eyes=((5, 7), (10, 7)), effect=effects.BUBBLES, muzzle=(1, 11), hover=3, afloat=True)

_EEL_SPINE = ((9, 4), (24, 2), (12, 14), (-2, 22), (14, 27), (23, 24), (22, 13))
ELECTRIC_EEL = Beast(
    parts=(still(coil([(x + 1.6, y - 0.6) for x, y in _EEL_SPINE], 3, 1.2, "y")
                 + rounded(coil(_EEL_SPINE, 3, 1.2, "t"))
                 + grid("..l .l ll .l l", 12, 8) + grid("l..l .ll.l", 11, 19)),
           jaw(grid("W.W.WMMMt uuuuuuutt .uuuuttt", 1, 6), 9, 0.5),
           still(grid("""
               .....tttttt
               ..tttKKtuutt
               .tuutlKKtttt
               tTtttllttttt
               ttttttttttt
               .W.W.W
           """))),
    eyes=((6, 2),), effect=effects.SPARK, muzzle=(1, 7), afloat=True)

SWORDFISH = Beast(
    parts=(flap(grid("....nn ...nn ..nnN nnnN .nnN ..nnN ...nn ....n", 23, 9), 23, 0.4),
           still(grid("""
               .............VV
               ............VvVVV
               ...........VvVvVvV
               ...........VvVvVvVV
               ...........VvVvVvVvV
               ...........nnnnnnVvV
               .........nnBBBBBBnnnV
               .......nBKKBBbBBbBBnn
               WWWxxxxBBWKBnBbBBbBBnn
               ...ssssBBWWBnBbBBbBBBnn
               ........MMbCCnCCCbbbBBnn
               .......CCCCCCnCCCCCCbBnn
               .........xxCCCCCCxxxxbnn
               ............xxxxxx...
           """)),
           flap(grid("nn nBn .nBn ...n", 14, 12), 14, 0.4)),
    eyes=((9, 8),), effect=effects.IMPACT, muzzle=(2, 8), hover=7, afloat=True)

REEF_SHARK = Beast(
    parts=(flap(grid(".....SS ....SSz ...SSz ..SSSz SSSSz SSSSz ..SSz ...SSz ....zz", 22, 5), 22, 0.3),
           still(grid("MMMMMMMMM .MMMMMrrM ..MMrrrrM", 3, 11)),
           jaw(grid(".W.W.W.W.Wx xxxxxxxxxxx .xxxxxxxxss ...ssssssss", 2, 12), 12, 0.45),
           still(grid("""
               ...............ZZ
               .............SSz
               ............SSSz
               ...........SSSSz
               .......SSSSSSSSzz
               ...SSSssssssSSSSSSS
               .SSsssKKKSSSSSSSSSSSS
               SsSSSSWKSSSzSzSzSSSSSSS
               SSzSSSWWSSSzSzSzSSSSSSz
               xxxxxSSSSSSzSzSzSSSSSzz
               .xxxxxxxxxxxSSSSSSSSzzz
               ..W.W.W.W.Wxxxxxxxsszz
               ............xxxxxxsss
               ............xxxxsss
               ............ssss
           """)),
           flap(grid("SSSS .SSSz ..SSz ...Szz .....Z", 14, 12), 14, 0.3)),
    eyes=((6, 7),), effect=effects.IMPACT, muzzle=(1, 13), hover=5, afloat=True)

ANGLERFISH = Beast(
    parts=(flap(grid("...vv ..vVv vvVvv VVvV vvVvv ..vVv ...vv", 20, 11), 20, 0.5),
           sway(grid("""
               ....vvvv
               ..vv....v
               ..v......v
               .lll.....v
               llWll....v
               lllyy....v
               .yyy
           """, 0, -1), 5, 0.25),
           still(grid("""
               ..............v
               .........VVVVvV.v
               .......VVvvvVVVvV.v
               .....VVKKKvVVVVVVvV
               ....VVvllKKVVVvVVVV
               ...VVVllKlVVVVVVvVVU
               ...VVVVlllVVvVVVVVVU
               ...VVVVVVVVVVVVVVVUUU
               ...WkWkWkWkVVVvvvVUUU
               ...WkkkWkkkkVVvUUvUUU
               ...kkkkkkkkkVVVvvUUUU
               ...kkkkMMMkkVVVVUUUU
               ....kkMMMMMMVVUUUUUU
               .....kkMMMMMUUUUUUU
               ..........UUUUUUU
               ...........UUUU
           """, 0, 4)),
           jaw(grid("""
               W
               W...W
               Wx..W..W
               xx.Wx.Wx..W.V
               vvvvvvvvvvvVV
               .VVVVVVVVVVVU
               ...UUUUUUUUU
           """, 0, 13), 12, 0.3)),
    eyes=((8, 9),), effect=effects.IMPACT, muzzle=(1, 14), hover=4, afloat=True)

IRON_TURTLE = Beast(
    parts=(flap(grid("GGGG GgGGG .GGgGG ...fff", 22, 13), 22, 0.3),
           jab(grid("""
               ..sssss
               .sxxssSS
               SSSSSSSzz
               .gWKgggG
               ggWKgggGGGGGG
               YYgggggGGGGGG
               YMMMggGGGGGGf
               .YY88GG.fffff
           """, 0, 5), -2, 0),
           still(grid("""
               .........W
               ....W...xs....W
               ....xs.sxsS..xs
               ....xssssssSSxS
               ...ssxxxzsssSzS..W
               W.sxxxsszssSSzSSxs
               xsxssssszsSSSzSSzS
               .szzzzzzzzzzzzzzzz
               .ssszsxsSSzsSSSzSz
               ssxszssSSSzSSSzzzzz
               sssSzSSSSSzSSzzZzzz
               OYlYYlYYlYYlYYyYYyO
               OOOOOOOOOOOOOOOOOOO
               .88878887888788877
               ...7776777677766
           """, 8, 1)),
           flap(grid("...gggG ..gghgG .gggGG ggGGf Gff", 7, 14), 13, 0.3)),
    eyes=((3, 8),), effect=effects.IMPACT, muzzle=(0, 11), afloat=True)

SIREN = Beast(
    parts=(sway(grid("uu...uu uuu.uuu .uutuu ..ttt ..ttT ..ttT .tutT", 17, 10), 16, 0.3),
           still(grid("""
               ..SSssssSSSSSSz
               .SssSSSSSSSzSSzz
               SsSSSzSSSSSSzzzzz
               SSSzzzzzzzzzzZZzzZ
           """, 2, 22)),
           still(grid("""
               .....PPPPPP
               ...PPppppPPPy
               ..PpppPPPPPyly
               ..PpPPPPPpPPyPP
               .PPPePPPePPPPPP
               .PPKKeeeKKePPpP
               .PeKWeeeKWeePpP
               .PetWeeetWeEPpPP
               .PoeeEeeeoeEPPpP
               .PPeeMMeeeEPPPpP
               ..PPeMReEEPPpPPPP
               ..PP..EEEPPPpPPpP
               .ee.eeeeeeePPpPPP
               .EeeEvvevveEPPPPP
               ..EE.VVeVVeE.PP.P
               ......eeeEEe......ttT
               ....ytytytyE.....tutT
               ...tuututtttttttuttT
               ...tuttuttuttuttttTT
               ...tttuttuttuttTTTT
               ....TTtttttTTTTTT
               ......TTTTTTT
           """, 0, 1))),
    eyes=((3, 7), (8, 7)), effect=effects.SONG, muzzle=(0, 10), afloat=True)

_SERPENT_NECK = ((12, 6), (22, 9), (9, 17), (12, 25))
_SERPENT_HUMP = ((19, 25), (19, 13), (26, 13), (26, 25))
SEA_SERPENT = Beast(
    parts=(still(grid("..r..r r.rr.rr rrr...r", 19, 12)
                 + rounded(coil(_SERPENT_HUMP, 2.2, 2, "G")).where(lambda _, y: y < 26)),
           still(grid("r.r rrr.r .rrrr ..rrrr ...rr ...rrr ...rr ..rrr ..r .rrr .r rr", 15, 2)
                 + (coil(_SERPENT_NECK, 3.3, 3.8, "l")
                    + rounded(coil([(x + 1.2, y) for x, y in _SERPENT_NECK], 2.6, 2.8, "G"))
                    + grid("..g .... .g g ... g ... .g ... g ..g", 13, 12)).where(lambda _, y: y < 26)),
           jaw(grid(".W..W.MMMGG llllllllGGf .yyyyyyGff", 1, 8), 11, 0.45),
           still(grid("""
               ..........9...9
               .........98..98
               .......GG8GG88
               ......GKKgggGG
               .gG..GglKKGGGGr
               gfggggGllGGGGrrr
               GGGGGGGGGGGGGGr
               GGGGGGGGGGGGff
               .W..W..W
           """))),
    eyes=((8, 4),), effect=effects.BUBBLES, muzzle=(1, 10), afloat=True)

SEA_BEASTS = dict(enumerate(
    (CRAB, JELLYFISH, PUFFERFISH, ELECTRIC_EEL, SWORDFISH, REEF_SHARK, ANGLERFISH, IRON_TURTLE, SIREN, SEA_SERPENT)))
