"""The fourteen pirates, by the stem of their file names."""

from .faces import DARK, TANNED
from .figure import Person
from .pixels import grid

CAPTAIN = Person(
    hat=grid("""
        ........yyyyy
        .......yZZZZZy
        ......yZZWWWZZy
        .yy..yZZWWWWWZZy.yy
        .ZZyyZZZWkWkWZZZyZZ
        ..ZZZZZZZWWWZZZZZZ
        ...ZZZZZZZZZZZZZZ
        ....233333333332
        ...23323......32
        ...232
        ...22
    """, 0, -6),
    tail=grid("..22 .rr3 .32 .2", 1, 5),
    torso=grid("""
        .rrryWWyr.
        rrrryWxyrr
        rrrrRxxRrr
        rrrry99yrr
        111111y111
        rrrrR..Rrr
        yyyy....yy
    """),
    hair="3", sleeve="r", trousers="8", boots="z", emblem=("Wk", "ZZ"))

CAPTAIN_WOMAN = Person(
    hat=grid("""
        ..WWW
        .WWxWWW
        WWx.xWWttttt
        Wx...tWWttttt....tt
        x....ttyytttttttttt
        ..ttTYYYYYYYYttttT
        .ttttttttttttttT
        .tT.OOOOOOOOOOO
        ...OOrOOO....OOO
        ...OOO.........O
        ...OO
    """, 0, -6),
    tail=grid("..OO .OrO .OO .rOO .OO .OrO ..yy ..OO ..O", 0, 4),
    face=grid("K......K", 7, 4) + grid("y", 5, 7),
    torso=grid("""
        .tttyWWyt.
        ttttyWWytt
        .tttT99Tt.
        .RRRRRyRR.
        ttttT22Ttt
        ttttT..Ttt
        yyyy....yy
    """),
    hair="O", sleeve="t", trousers="9", boots="3",
    back=grid("..Y..Y..Y .Y..Y..Y .Y.2Y2.Y ..2OYO2 ...YO2 ...2OY ...YO2 ...yyy ....O", 5, 3))

BARNACLE_BESS = Person(
    hat=grid("""
        .....sss
        ....sxxss
        ....ssSss
        .....SrrrrrrR
        .rr..rrWrrrrWrr
        .rrrrrrrrrWrrrrr
        ...RrWrrrrrrrrWr
        .rrRRsxssRRRRsss
        .rr.sss........s
        ....ss
    """, 0, -5),
    face=grid("y y", 5, 7),
    torso=grid("""
        ..9999BB99B9..
        .99999B999B99.
        999999BBBBBB99
        BBBBBBByBByBBB
        BBBBBBBBBBBBBB
        BBBBBBBnnBBBBB
        .BBBBBBBBBBBB.
    """),
    hair="s", sleeve="e", trousers="n", legs=3)

PIP = Person(
    hat=grid("""
        .....BBBB
        ...WWBBWWWW
        ..BWWBBWWWWBB
        .BBBWBBBBBBBBB
        .WW..WWWWWWWWWW
        .BB.BBBBBBBBBBBB
        rr.WWWWWWWWWWWWWW
        rr.bbbbbbbbbbbbbb
        ....4454...4.454
        ....44
    """, 0, -6),
    face=grid("E.....E", 8, 6),
    torso=grid("""
        .rrr99r.
        rrrrr9rr
        rrrrrrrr
        22222y22
        nnnnnnnn
    """),
    hair="4", sleeve="r", trousers="n", boots="3", legs=2)

MAMA_SAFFRON = Person(
    hat=grid("""
        ........yy..yy
        ......yyyyYyyyy
        .....yyyyyrYyyy
        ....yyyyrrYyyyyy
        ....yyrrYYyyyyry
        ....rrYYyyyyrryy
        .....YyyyyrrYYy
        ....yyyyrrYYyyyy
        ....YYYYYYYYYYYY
        ....kk.........k
        ....k
    """, 0, -7),
    face=grid(".y y.y .y", 3, 6) + grid("y .y y", 16, 6),
    torso=grid("""
        ..rrrW99Wr..
        .rrrrWWWWrr.
        rrrrrWWWWWrr
        WWWWWxxxxxWW
        rrrrWWWWWWWr
        rrrrWWxxWWWr
        rrrrWWWWWWWr
        yryryWWWWWry
    """),
    hair="k", sleeve="r", trousers="R", skin=DARK, legs=2,
    back=grid("yyyrrYYyyyy yrrYYyyyyry .YYyyyyrrY ..YYyYYY ...yy.yy", 4, 2))

DOC_FATHOM = Person(
    hat=grid("""
        .....ZZZZZZZZZ
        .....ZzZZZZZZZ
        ......zZZZZZZZ
        ......zZZZZZZZ
        ......GGGGGyGG
        ...Z..ZZZZZZZZ..Z
        ...ZZZZZZZZZZZZZZ
        ....SS.........S
        ...SSS
        ...SS
        ....S
    """, 0, -5),
    face=grid("..zz...zz zzCKzzzCKz .zCKz.zCKz ..zz...zz", 6, 3),
    torso=grid("""
        .GGfWWf.
        GGGfkWfG
        GGGGfkGG
        GGGGyfGG
        GGGGGfGG
        GGGGyfGG
        GGGG..GG
        GGG....G
    """),
    hair="S", sleeve="G", trousers="Z", boots="z", legs=5, mood="glum")

HARPOON_HILDE = Person(
    hat=grid("""
        .........88
        .......333333
        .....3343333333
        ....334333333333
        ...98998999899899
        ..9999989998999999
        ...87898789878987
        ...yyyyy.....yyyy
        ..yyY..........yyy
        ..yY............Yy
        ..Yy............yY
        ..yY............Yy
        ..Yy............yY
        ..rr............rr
        .yyy............yyy
    """, 0, -5),
    torso=grid("""
        .998999989989.
        nn98nnnnnn89nn
        nnnnWnnWnnWnnn
        nnnWnWWnWWnWnn
        .nnnnnnnnnnnn.
        .222222yy2222.
        .nnnnnnnnnnnn.
        .899899899899.
    """),
    hair="y", sleeve="B", trousers="2", boots="8")

TWO_TUNE_TOMAS = Person(
    hat=grid("""
        ...............ll
        ..............lyy
        .............lyy
        ....VVVVVVV..ly
        ..VVVvvVVVVVVyY
        .VVVvVVVVVVVVyV
        .VVVVVVVVVVVVVVV
        .VVVUUUUUUUUUUUU
        .VV.kkkk.......k
        ...kkk
        ...kk
    """, 0, -6),
    face=grid("k..........k kk.kkkkkk.kk .kkk....kkk", 6, 6),
    tail=grid(".1 .21 .2 .2 5O55 .O5 5151 5O55 .44", 1, 6),
    torso=grid("""
        .YYYO99OY.
        YYYYO99OYY
        YYYYYO9YYY
        YYYYYlOYYY
        VVVVVVVVVV
        vVrrrrrrrr
        v.rrr..rrr
    """),
    hair="k", sleeve="9", trousers="R", skin=TANNED)

LADY_VESPER = Person(
    hat=grid("""
        ........WWWW
        ......WWWWxWWW
        ......WxxWWWPpP
        .....WWWWWxWPPW
        .....WxWWWWxxWW
        ....WWWxxWWWWWWW
        ....WWWWWWxWWxWW
        ...WWxWWWWWxxWWWW
        ...WWWxxWWWWWWWWW
        ..WWWWWx......xWW
        ..WxxW..........W
        ...WW
        ..WWWW
        ..WxxW
        ...WW
    """, 0, -7),
    face=grid("Z.ZZ..ZZ.Z ZZ..ZZ..ZZ .Z..ZZ..Z ..ZZ..ZZ", 6, 3) + grid("RR", 10, 8),
    torso=grid("""
        ...VVVeeeV...
        ...VVVWyWVV..
        ....VVVpVV...
        ...VVVVyVVV..
        ..VVvVVppVVV.
        .VVvVVppppVVV
        VVvVVVpPppVVV
        VVVVVppPpppVV
        WxWxWxWxWxWxW
    """),
    hair="x", sleeve="v", trousers="U", boots="V", legs=1)

OLD_MOSSBACK = Person(
    hat=grid("""
        ..........g
        ........55Gg
        .......555555
        ......55455455
        ....55GGGGGGGG55
        .555555455545555555
        55454555455455545455
        5.4.WWW.......WW.4.5
        ...WWW
        ...WW
    """, 0, -5),
    face=grid("""
        .WW..........W
        .WWW..WWEWWWWW
        WWWWWWWxxxWWWW
        WWWWWWWWMMWWWW
        .WWxWWWWWWWxWW
        .WWWxWWWWWxWW
        ..WWxWWxWWWWW
        ...WWWWxWWxW
        ....xWWWxWW
        ......WWWx
        .......Wx
    """, 3, 5),
    torso=grid("""
        .GgGGgGGg.
        GGgGGgGGgG
        gfGgfGgfGg
        GGgGGgGGgG
        fGgfGgfGgG
        G.g.G.g.G.
    """),
    hair="W", sleeve="E", trousers="E", boots="E", skin=TANNED, legs=3)

FUSE = Person(
    hat=grid("""
        .......k....k
        ..k....rr..rr...k
        ..rr..roorror..rr
        ...rorooooooorror
        k..roooo444oo444
        rrrooooo4Cb444Cb4
        .rroo2224bB424bB4
        ...r2222444oo444
        .krrooororo.oror
        ...rro.........r
        ..rrr
        ....r
    """, 0, -6),
    face=grid("zS .z", 6, 7),
    torso=grid("""
        .SS3SSS3y.
        SSS3SSyO3S
        SSS33yO33S
        3333yO3333
        111yO11s11
        3333333333
    """),
    hair="o", sleeve="S", trousers="2", boots="z", emblem=("4CbB2", "ooooo"),
    back=grid("22222s222222 11111S111111", 4, 0))

BIG_MINNOW = Person(
    hat=grid("""
        ........r
        ......WWWWW
        .....WWWWWWW
        ......nnnnn
    """, 0, -3),
    face=grid("DD..DD", 8, 3),
    torso=grid("""
        ..EEWWEEEEEWWE..
        .EEEWWWEEEWWWEE.
        BBBBBBBBBBBBBBBB
        WWWWWWWWWWWWWWWW
        BBBBBBBBBBBBBBBB
        WWWWWWWWWWWWWWWW
        BBBBBBBBBBBBBBBB
        .WWWWWWWWWWWWWW.
        .2222222yy22222.
        ..nnnnnnnnnnnn..
    """),
    hair="", sleeve="E", trousers="n", skin=TANNED, back=grid("dddddd ...... .dddd", 6, 6))

MADAME_MARISOL = Person(
    hat=grid("""
        ....nn
        .....nnnnn
        .....nnlnnnnn
        ....nnnnnnnlnnn
        ...nnnnnnnnnnnnn
        ...nlnnyyyyyyyynn
        ..nnnnykkkkckkkyn
        ..nnnykkk....kkkyn
        ..nnnyk.........yn
        ..lnny..........yn
        ..nnny..........yn
        ..nnny..........yn
        .nnlnny.........yn
        .nnnnnny.......ynn
        nnnnnlnnyy...yynln
        y.y.ynnnnnyyynnn.y
    """, 0, -5),
    torso=grid("""
        ..nnnnnnnn..
        ..nnnnnnnn..
        .BBBBBByBBB.
        .BBlBBBcBBB.
        .BBBBBBBBlB.
        BBBBBlBBBBBB
        BlBBBBBBlBBB
        yyyyyyyyyyyy
    """),
    hair="n", sleeve="b", trousers="N", boots="Y", skin=TANNED, legs=2, emblem=("ykc", "nnn"),
    back=grid("nnnnnnnnnnnn nnnnlnnnnnnn nnnnnnnnnlnn nnnnnnnnnnnn nnlnnnnnnnnn nnnnnnlnnnnn .nnnnnnnnnnn "
              "..nnnnnnnnn ...ynnnnny ....ynnny .....yyy", 4, 3))

_PARROT = grid("""
    .rrr
    .rrKy
    .rrry
    ggrr
    gGgr
    Gbg
    b.y
    b
""", 0, 5)
QUILL = Person(
    hat=grid("""
        ........NNNNN
        ......NNNNNrrNN
        .....NNnnNNrWNNN
        ....NNnNNNNNxNNNN
        ..NNNNNNNNNNxNNNNNN
        .NNNxxxxxxxxxxxxxNNN
        .xx.3333333333333.xx
        ....333........3
        ....33
    """, 0, -5) + grid("W WW xWW .xW ..xW ....k", 1, -1),
    face=_PARROT,
    back=_PARROT.swapped("Ky", "rr"),
    torso=grid("""
        .SSSzWWzS.
        SSSSzWxzSS
        SSSSz44zSS
        SSSSz4yzSS
        SSSSz44zSS
        SSSSz..zSS
        SSS.....SS
    """),
    hair="3", sleeve="S", trousers="9", boots="z", emblem=("r", "N"))

CREW = {
    "pirate00male": CAPTAIN,
    "pirate00female": CAPTAIN_WOMAN,
    "pirate01": BARNACLE_BESS,
    "pirate02": PIP,
    "pirate03": MAMA_SAFFRON,
    "pirate04": DOC_FATHOM,
    "pirate05": HARPOON_HILDE,
    "pirate06": TWO_TUNE_TOMAS,
    "pirate07": LADY_VESPER,
    "pirate08": OLD_MOSSBACK,
    "pirate09": FUSE,
    "pirate10": BIG_MINNOW,
    "pirate11": MADAME_MARISOL,
    "pirate12": QUILL,
}
