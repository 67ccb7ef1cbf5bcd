"""The enemies of the islands, by number."""

from . import effects
from .beast import Beast, flap, jab, jaw, still, striking, sway
from .pixels import coil, grid, rounded

COCONUT_MONKEY = Beast(
    parts=(sway(grid("....333 ...33.33 ...3...3 .......3 ......33 ......33 ....333 33333", 16, 11), 18, 0.2),
           still(grid("""
               ....333333
               ..333888333
               3338888883333
               e..8888883.33
               ...3888333.ee
               ..33333333
               ..333..333
               .eee...eee
           """, 5, 14)),
           still(grid("""
               ......33
               ....33333
               ..3344333333
               ..3ee33ee333
               .3eKKeeKKe3333
               E3eKWeeKWe33ee3
               E3eKWeeKWe33Ee3
               .eeeDeDeeee333
               .eeeeeeeeee33
               .eMWWWWWMe33
               ..eMMMMMe33
               ...EEEEE
           """, 4, 3)),
           jab(grid("..gg .ghhgG gghggG ggggGG .gGGf ..ee", 0, 13), -3, -5)),
    eyes=((7, 8), (12, 8)), effect=effects.IMPACT, muzzle=(-2, 10))

WILD_BOAR = Beast(
    parts=(still(grid("22........22 22........22 kk........kk", 11, 15)),
           sway(grid(".11 .2 2 2", 25, 4), 8, 0.4),
           still(grid("""
               ...1.1..1
               .1.11111.1.1
               111111111111.1
               11133113111111.1
               333443343313311
               33443333333333332
               33333332333323332
               333332333323333222
               333333333333333222
               333323333233332222
               233333333333322222
               .2333222222233322
               .2332......23332
               .333........333
               .332........332
               .kkk........kkk
           """, 7, 2)),
           jab(grid("""
               .........22
               ........2p2
               .....3332P2
               ....34433333
               W..3KKK333332
               W.334rK333332
               Wx33333W33332
               pppp333W33322
               pMpM33Wx33322
               PppP2Wxx33222
               .PP.MMMM2222
               ...2222222
           """, 0, 3), -1, -2)),
    eyes=((6, 8),), effect=effects.IMPACT, muzzle=(0, 8))

SPITTING_COBRA = Beast(
    parts=(sway(grid("..r .Yy .OO .Yy OO Yy", 20, 14), 20, 0.3),
           still(grid("""
               ....YYYYYYYYYY
               ..YYyyOyyyOyyYYY
               .YYYYOOYYYOOYYYOY
               .OYYYYYYYYYYYYOOO
               YYOO2222222222OOYY
               YyyYYOyyyOyyyOYYYYO
               YYYYOOYYOOYYOOYYYOO
               .OOOOOOOOOOOOOOOOO
           """, 3, 17)),
           sway(grid("""
               .....YYYYYY
               ...YYyyyyyYYY
               ..YYOOYYYYOOYY
               .YYO22O99O22OYY
               .YOR2O9999O2ROY
               .YOR2O7777O2ROY
               .YORRO9999ORROY
               ..YORO7777OROY
               ..YYOO9999OOYO
               ...YYO7777OYO
               ....YY9999YO
               .....Y7777YO
               ......Y9999O
               ......Y7777YO
               ......Y9999YO
               .....Y77777YO
           """, 3, 3), 18, 0.08),
           striking(grid("""
               ....yyyyy
               ..yKKyyKKyY
               .yyhKyyKhYY
               yyyyyyyyYYY
               yOyOyyYYYYO
               .MWMMWMMOO
               rr999999
               r
           """, 3, 1), grid("""
               ....yyyyy
               ..yKKyyKKyY
               .yyhKyyKhYY
               yOyOyyyyYYY
               .WMMMWMMYYO
               .WMMMWMMOO
               ..MrrrMM
               ..999999
           """, 2, 1))),
    eyes=((7, 3), (11, 3)), effect=effects.VENOM, muzzle=(2, 6))

_WING = grid("""
    .......W
    .....zzzz
    ...zzVVzVz
    ..zVVVzVVzz
    .zVvVVzVvVzz
    zVvVVzVvVVzz
    zVVVVzVVVVzz
    zVV.VzVV.VVz
    zV...zV...V
    z....z
""", -1, 0)
CAVE_BAT = Beast(
    parts=(flap(_WING, 10, -0.45), flap(_WING.mirrored(27), 16, 0.45),
           still(grid("""
               z.......z
               zz.....zz
               zpz...zpz
               zpzzzzzpz
               zzSSzzzzz
               KKzzzKKzz
               ylKzKylzz
               zzzpzzzzZ
               zMMMMMzzZ
               .WzzzWzZ
               .zSSSzzZ
               .zSSSzZZ
               ..zSzZZ
               ..Y..Y
           """, 9, 1))),
    eyes=((10, 7), (15, 7)), effect=effects.IMPACT, muzzle=(6, 11), hover=9)

GIANT_SPIDER = Beast(
    parts=(still(grid("""
               ...ZZ
               ..Z..Z
               .Z....Z...........ZZ
               .Z...............Z..Z
               .Z...................Z
               .Z......Z......Z.....Z
               .Z......Z......Z.....Z
               ..Z......Z....Z......Z
           """, 4, 11)),
           flap(grid("""
               ....zzzzz
               ..zzSSSzzzZ
               .zSsSzrrrzZZ
               .zSSzzzrzzZZZ
               zzSzzzrrrzZZZ
               zzzzzzzzzZZZZ
               zzzzzzzZZZrZZ
               ZzzzzZZZZrrZZ
               .ZZZZZZZZZZZ
               ..ZZZZZZZZZ
               ....ZZZZZ
           """, 12, 1), 12, 0.12),
           still(grid("""
               ...SSSSS
               .SSsssSSSz
               SrSSrSSrSzz
               KKSSSKKSSzz
               llKSKllSzzz
               lKSSSKlSzzz
               .SSSSSzzzz
               .W9kkW9zz
               .W9..W9
               ..W..W
           """, 4, 7)),
           jab(grid("..SY .S..S S S Y S S S .S", 0, 10), -1, -5),
           still(grid("""
               ...SY.....SY
               ..S..S..SS..S
               SS...SSS.....S
               .....S........S
               .....Y........Y
               .....S........S
               .....S........S
               ....S........S
           """, 13, 11))),
    eyes=((5, 11), (10, 11)), effect=effects.VENOM, muzzle=(3, 14))

CROCODILE = Beast(
    parts=(sway(grid("...hG ...GGh ...hGG ...GGGh ..hGGG ..GGGf hGGGGf GGGGf GGGff GGff", 21, 2), 11, 0.2),
           still(grid("""
               ..............h.h.h.h
               .............GGGGGGGGG
               ............GggfggfggGG
               .....MMMMMMMGGGGGGGGGGG
               ..MMMMrrrrMMGGfGGfGGfGG
               W.W.W.W.W.WGGGGGGGGGGGf
               hhhhhhhhhhhhGGGGhhhGGGf
               .88888888888hGGf888GGGf
               .............GGf...GGf
               ...........9G9Gf.9G9Gf
           """, 0, 6)),
           jaw(grid("""
               ........ggg
               .......gKKgG
               gg.....glKgGG
               gfgggggggGGGG
               GGGgGGgGGGGGG
               GGGGGGGGGGGGG
               .W.W.W.W.W
           """, 0, 5), 12, -0.55)),
    eyes=((9, 5),), effect=effects.IMPACT, muzzle=(1, 8))

SNAPJAW_PLANT = Beast(
    parts=(still(rounded(coil(((13, 8), (24, 10), (10, 17), (14, 24)), 1.6, 2, "G"))),
           flap(grid("gggg .ghhggg ..gGGhgg ....GGGGg", 3, 20), 12, 0.25),
           flap(grid(".....gggg ..ggghhg .gghGGG gGGGG", 15, 19), 15, 0.25),
           still(grid("..2.33.2 .23333332 2332233222", 9, 23)),
           still(grid("""
               ....p
               ..pppP
               .ppPP.pp
               ..ppppPP
               ....ppP
               ...pppppP
               ....ppPP
               ...ppP
               ..ppppP
               ....PP
           """, 11, 0)
                 + grid("MMMMMMMMMM .MMMMMMMMM ..MMMPpPMM ...MpPPPMM", 4, 6)),
           jaw(grid("""
               9..9..9..9..gg
               9PP9PP9PP9PPgG
               .gggGgggGgggGG
               ..GgGggGggGGf
               ....GGGGGff
           """, 2, 8), 15, 0.35),
           jaw(grid("""
               .......gggg
               ....gghhKKKgg
               ..gghhgglKggG
               .ghhGggGllgGgG
               ggggGgggGgggGG
               P9PP9PP9PP9PgG
               .9..9..9..9
           """, 2, 2), 15, -0.25)),
    eyes=((11, 3),), effect=effects.VENOM, muzzle=(3, 9))

SKELETON = Beast(
    parts=(still(grid("""
               ...8999988
               .99k9999k99
               99.8kk9k8.9
               ...999998.98
               ...8kk9k8.88
               ...RRyRRRR
               ...RRR.RR.R
               ....9..9
               ....8..8
               ..999.998
           """, 9, 14)),
           jaw(grid("9k9k9k8 9999988", 11, 12), 18, 0.3),
           still(grid("""
               ...RRRRRR
               .RRrrRRRRRR
               RRrRRRRRRRRRRR
               9999999998.RR.R
               9KKK9KKK988.R
               9KrK9KrK988
               9KKK9KKK888
               9999K999887
               .9999998877
               .9k9k9k8
           """, 10, 2)),
           striking(grid("x xx sxx .sOx ..sxx ...sxO.Y ....sxYY .....YY2 ....Y..99", 2, 8),
                    grid("x.......Y xxxxOxxxY299 .sssssOsY2 ........Y", -2, 14))),
    eyes=((12, 7), (16, 7)), effect=effects.IMPACT, muzzle=(0, 15))

FIRE_SALAMANDER = Beast(
    parts=(sway(grid("""
               ..zzz
               .zzYzz
               .zz.zzz
               .....Yz
               .....zzZ
               ....zzYZ
               ..zzzzZ
               zzzYYZZ
               zzzZZ
           """, 19, 5), 13, 0.15),
           sway(grid("""
               ....r
               .r..rr...r
               .rr.rYr..r
               rYrrYyr.rYr
               rYyrYyYrYyr.r
               YylYyllYylYrY
               yllyllWyllyYy
           """, 8, 2), 9, 0.3),
           still(grid("""
               zzzzzzzzzzz
               zzyYzzzyYzzzz
               zzYrzzzYrzzYz
               zzzzzzzzzzzzZ
               rzzzrrrrrzzzZ
               .zzZRRRRRzzZ
               .zZ......zzZ
               YzYZ....YzYZ
           """, 9, 9)),
           jaw(grid("YyyyyYYzz rrrrrrrrZ .RRRRRRR", 1, 12), 9, 0.4),
           still(grid("""
               ....zzzz
               ..zzKKKSzz
               .zSSzlKlzzz
               zSzzzlKlzYz
               zYzzzzzzzYr
               zzzzzzzzzzZ
               .zzzzzzzzZZ
           """, 0, 5))),
    eyes=((6, 7),), effect=effects.FIRE, muzzle=(1, 12))

_FIST = """
    ..zzzz
    .zSSzzZ
    .zSzzzZ
    .zzzzZZ
    .zzzzZ
    .zzzZZ
    zzzzZZ
    zSzzZZ
    zzzzZZ
    zzzzZZ
    SsSSSz
    SzSzSz
    zZzZzZ
"""
SILVERBACK = Beast(
    parts=(striking(grid(_FIST, 2, 11).darkened(), grid(_FIST).turned().mirrored().moved(9, 16)),
           still(grid("""
               ...zzzzsss
               .zzzzzsxxxss
               zzzzzzsxxxxsss
               zzzzzzzsxxsxsss
               zzzzzzzzssxssssS
               zzzzzzzzzsssssSSS
               zzzzzzzzzzssSsSSSz
               ZSSSzzzzzzzSSSSzzz
               ZSSSSzzzzzzzSzzzzZ
               .SSzSzzzzzzzzzzzZZ
               .zSSzzzzzzZzzzzzZZ
               ..zzzZZZZZZzzzzZZZ
               ...ZZZZZZZZzzzZZZ
               .....ZZZ...zzzZZ
               .....ZZZ...zzzZZ
               .....ZZZ...zzZZZ
               ....zzzZ..SSSzzZ
               ....zZzZ..SzSzzZ
           """, 8, 6)),
           jab(grid(_FIST, 13, 11), -3, -2),
           striking(*(grid("""
               .....zzz
               ...zzSSzZ
               ..zzSzzzZZ
               .zzzzzzzzZZ
               .KKsssKKzZZ
               .slKsKlsszSZ
               .sssssssSzSZ
               ssKsKsssSzZ
           """ + mouth, 3, 1) for mouth in ("xxxxxsssSZZ sKKKKKKsSZ sWssssWSZ .SSSSSSZ",
                                            "xWMMMMWsSZZ sWMMMMWsSZ sMMrrMMSZ sWMrrMWS .SSSSSS")))),
    eyes=((5, 6), (9, 6)), effect=effects.IMPACT, muzzle=(-1, 14))

LAND_BEASTS = {10: COCONUT_MONKEY, 11: WILD_BOAR, 13: SPITTING_COBRA, 14: CAVE_BAT, 15: GIANT_SPIDER,
               16: CROCODILE, 17: SNAPJAW_PLANT, 19: SKELETON, 20: FIRE_SALAMANDER, 21: SILVERBACK}
