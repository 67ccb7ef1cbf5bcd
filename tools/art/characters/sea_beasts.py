"""The enemies of the open sea, by number."""

import math

from . import effects
from .beast import Beast, flap, jab, jaw, still, striking, sway
from .pixels import Pixels, coil, grid, rounded, symmetric

_CLAW = grid("""
    ..oo
    ..orr
    .oor...W
    .orr..or
    orrr..rr
    orrrWorr
    rrrrrrrR
    .rrrrrR
    ..RrrR
    ...rR
    ...rRR
    ....rRR
""")
CRAB = Beast(
    parts=(still(symmetric("...rrr....... .rrR.rr rrR.rR.rr rR..rR.rR", 0, 15)),
           jab(_CLAW.moved(-1, 0), -1, 5),
           flap(_CLAW.mirrored(27).moved(0, 2), 19, 0.2),
           still(symmetric("""
               ....WWW
               ....WKW
               ....WKW
               .....r
               ...rrrrr
               .rrooooo
               rrooorrr
               rorrrrrr
               rrrrrMMM
               RrrrMWMW
               .RR88888
               ..R77777
           """, 5, 5))),
    eyes=((10, 6), (15, 6)), effect=effects.IMPACT, muzzle=(0, 8), afloat=True)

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


def _spines(length):
    spines = Pixels()
    for step in range(10):
        dx, dy = math.cos(step * math.tau / 10 + 0.3), math.sin(step * math.tau / 10 + 0.3)
        points = [(10 + dx * reach, 10.5 + dy * reach) for reach in (7, 9, 8 + length)]
        spines.update(coil(points, 1.9, 0.6, "9"))
    return spines


PUFFERFISH = Beast(
    parts=(flap(grid("...rr ..rYr rrYYr rYYr rrYYr ..rYr ...rr", 19, 7), 19, 0.5),
           striking(_spines(3.4), _spines(5)),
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
    eyes=((5, 7), (10, 7)), effect=effects.BUBBLES, muzzle=(1, 11), hover=2, afloat=True)

_EEL_SPINE = ((7, 4), (14, 3), (9, 17), (18, 17), (17, 6), (24, 6), (23, 14), (26, 16))
ELECTRIC_EEL = Beast(
    parts=(still(coil([(x + 1, y - 1.2) for x, y in _EEL_SPINE], 2.4, 1, "y")
                 + rounded(coil(_EEL_SPINE, 2.5, 1, "t"))
                 + grid(".l l ll .l", 10, 8) + grid("l ll .l", 17, 10)),
           striking(grid("..ll .ll llll .ll ll", 18, -3), grid("ll .ll llll ..ll ...l", 19, -3)),
           jaw(grid("MMMMMMt uuuuuut .uuuut", 1, 5), 8, 0.5),
           still(grid("""
               ....tttt
               ..tKKKutt
               .tulKttttt
               tutllttttt
               tttttttt
               .W.W
           """))),
    eyes=((4, 2),), effect=effects.SPARK, muzzle=(1, 6), hover=4, afloat=True)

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

_SERPENT_NECK = ((12, 6), (18, 9), (10, 17), (11, 25))
_SERPENT_HUMP = ((19, 25), (19, 16), (26, 16), (26, 25))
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
