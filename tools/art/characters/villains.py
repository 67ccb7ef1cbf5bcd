"""The human enemies, by number, each with a weapon. The Company wears black and gold."""

from . import effects
from .faces import EXPRESSIONS, TANNED
from .figure import Person
from .pixels import grid
from .weapons import SHOOT, SWING, WEAPONS, Weapon

_MOP = Weapon(SWING,
              grid("........xWWx .......xWxWWx .......rRxWxWx ......43sWsxsW .....43..xs.sx ....43...s..s "
                   "...43 ..43 .43 43", -1, -7),
              grid("..........xWx 444444444rWxWW 333333333RxWxsW ..........sxWx ...........s.s", -2, -1))
_LEDGER = Weapon(SWING,
                 grid("RRRRRRR9 RyyyyyR9 RyRRRyR9 RyRyRyR9 RyRRRyR9 RyyyyyR9 RRRRRRR9 .8888887", 0, -6),
                 grid("RRRRRRRRy R9999998 R8888887 RRRRRRRRy", 0, -1))
_LIT_BOMB = grid(".....l ....7oy ...s7 .zzzz zsSzzZ zSzzZZ zzzZZZ .ZZZZ", 0, -6)
_BOMB = Weapon(SHOOT, _LIT_BOMB, _LIT_BOMB, effects.FIRE)
_CLUB = Weapon(SWING,
               grid("........x ......x.443.x .......44433 .....x44s332 .....44333s2x ....443332 ...4332.x "
                    "..432 .43 43", -1, -7),
               grid("......x..x ......44444 44444443s333x 333333333s32 ......22222 .......x..x", -2, -2))

DECK_SWAB = Person(
    hat=grid("""
        ......SSSSSSS
        ......sxsssSS
        ......sxsssSS
        .....zzzzzzzzz
        .....4544443434
        ....xxxssssssSSS
        ...S333.3......3
        ...S33
        ...S
        ....S
    """, 0, -4),
    face=grid("WW", 10, 9),
    torso=grid(".WWWWWW. GGGGGGGG WWWWW44W GGGGG44G 22222222 n.nn.nnn"),
    hair="3", sleeve="G", trousers="n", boots="e", legs=3)

SMUGGLER = Person(
    hat=grid("""
        .......222222
        ......22322222
        ......2222222
        ......66666666
        ..2222222222222222
        .222222222222222222
        .22.11..........22
        ....11
    """, 0, -5),
    face=grid("ffffffffffff .fGGfGGGGff ..fffGGfff .....ffff ......ff", 4, 7),
    tail=grid("..77 ...6 .7777 777777 776777 777767 677776 .6666", 1, 6),
    torso=grid(".33333333. 3333233333 3333233333 3333233y33 1111y11111 3333233333 333....333"),
    hair="1", sleeve="3", trousers="Z", skin=TANNED, legs=3)

CUTTHROAT = Person(
    hat=grid("""
        ......MMMMMMM
        .MM..MMRRMMMMMM
        ..MMMMRMMMMMMMMM
        .MM.MMMMMMMMMMMM
        .M..kk
        ....kk
    """, 0, -2),
    face=grid("...KKKKK ......KKKK ......KKK ......KKK", 6, 2) + grid("z.z.z.z .z.z.z", 7, 8) + grid("y", 5, 7),
    torso=grid(".ZZeeeeZZ. ZZZeDeeeZZ ZZZeeDeeZZ ZZZZeeeZZZ RRRRRRRRRR RRZZZZZZZZ R........."),
    hair="k", sleeve="e", trousers="S", legs=3)

COMPANY_CLERK = Person(
    hat=grid("""
        ......xxxxxxx
        .....xxWWxxxxxx
        ....xxxxxxxxxxxx
        ..xxxxttttttttttttt
        .xWsxx......TTTTTT
        ..xxx
        .xWsxx
        ..xxx
    """, 0, -2),
    face=grid("zCKzzzCKz .zz...zz", 7, 5),
    torso=grid(".ZZZWWZ. ZZZZWxZZ ZZZZyZZZ ZZZZZZZZ ZZZZyZZZ ZZZ...ZZ"),
    hair="x", sleeve="W", trousers="x", boots="z")

MUSKETEER = Person(
    hat=grid("""
        ...........rr
        ...........rr
        .....ZZZZZZZZZZ
        .....ZzZZZZyyZZ
        .....ZzZZZyllyZ
        ......zZZZZyyZ
        .....yyyyyyyyyy
        ....ZZZZZZZZZZZZZZ
        ....33
        ....33
    """, 0, -6),
    face=grid(".2222 22..22", 9, 7),
    torso=grid("yyZZZZZZyy ZWWZZZZWWZ ZZZWWZWZZZ ZZZZWyWZZZ ZZWWZZZWWZ YYYYYYYYYY ZZZZ..ZZZZ"),
    hair="3", sleeve="z", trousers="W", boots="z")

BRUISER = Person(
    hat=grid("""
        ........r..r
        .......rrrrrr
        ......rrrrrrr
        .......RRRRR
    """, 0, -3),
    face=grid("RR........RR RRRR....RRRR .RRRRRRRRRR ...RRRRRR", 4, 7),
    torso=grid("""
        .x.ZZeeeeeeZZ..x
        sssZZeeeeeeZZsss
        SSSZZeeneeeZZeee
        eeZZZennneeZZZee
        .ZZZZeeneeeZZZZ.
        .ZsZZenennZZZsZ.
        ..ZZZZeeeeZZZZ..
        ..22222ss22222..
        ..ffffffffffff..
    """),
    hair="", sleeve="e", trousers="f")

BOMBARDIER = Person(
    hat=grid("""
        .........yy
        .......ssssss
        .....ssxxssssSS
        ....ssxssssssSSS
        ....sssssssssSSS
        ..SSSsSsSsSsSsSSSS
        ....OO
        ....OO
    """, 0, -4),
    face=grid("OO OOO......OOO OOOOO....OOO .OOrOOOOrOO ..OOOrOOOO ....OOOO", 4, 6),
    tail=grid(".333 34443 sSSSS 34433 34433 sSSSS .332", 1, 8),
    torso=grid("..ZZZZZZZZ.. .ZZ3333333Z. ZZZ3zs3zs33Z ZZZ3ZZ3ZZ33Z ZZZ33333333Z YYYYYYyYYYYY .ZZ3333333Z."),
    hair="O", sleeve="z", trousers="R", legs=3)

DUELIST = Person(
    hat=grid("""
        ..pppp
        .ppPPppp
        .pP..RRppRR
        .p...RRRyRRRR....RR
        .....ZZZZZZZZRRRRR
        ..RRRRRRRRRRRRRR
        .RRRkkkk.......k
        ...kkk
        ...kkk
        ..kkkk
        ..kkk
    """, 0, -5),
    face=grid("k......k .kkkkkk", 8, 6) + grid("kk k", 11, 9),
    tail=grid("...RR ..RRR ..RRM .RRMM .RRMM RRMMM RRMM R.M", 1, 9),
    torso=grid(".WWWeeW. WWWWWeWW WWxWWWWW .WWWWxW. .RRRRRR. .ZZZZZZ."),
    hair="k", sleeve="W", trousers="Z", boots="3", legs=5)

_HOLLOW_EYES = grid("NNN.NNN NlN.NlN .NN.NN ...N ..NNNN ..NcNc", 8, 3)
GHOST_SAILOR = Person(
    hat=grid("""
        .....c
        ....cc...c
        .....TTTTTT.TT
        ....TTtTTTTTTTT
        ..T.TTTTTTTTTTT.TT
        ..TTTTttttttttTTT
        ...gGc.........G
        ...G.g
        ...g
    """, 0, -4),
    torso=grid("..ttcCCctt.. .tttTCTCttt. .tttCCCCttt. .tttTCTCttt. .ttttccttt.. .tctttttct.. "
               "t.cctcccc... ..ccccCc.... .ccCccc..... ccc.c......."),
    hair="c", sleeve="c", trousers="", legs=2, skin="bcC",
    expressions={mood: _HOLLOW_EYES for mood in EXPRESSIONS} | {"out": EXPRESSIONS["out"].swapped("KMp", "NNN")})

COMPANY_CAPTAIN = Person(
    hat=grid("""
        .......WW.WW
        .....WWyyyyyWW
        ....WyyZZZZZyyW
        ...WyZZZZlZZZZyW
        ..yyZZZZlYlZZZZyy
        .yZZZZZZZlZZZZZZZy
        .yyyyyyyyyyyyyyyyy
        .Y.xxxx........x.Y
        ..xWsx
        ...xx
        ..xWsx
        ...xx
    """, 0, -6),
    face=grid("W..WWWW..W .WWx..xWW", 7, 7),
    torso=grid("yyyZZWWZZyyy YlYrrWWZZYlY .ZZZrrZZyZZ. .ZZZZrrZlZZ. .ZZZZyrrZZZ. "
               ".YYYYYYrrYY. ZZZZy..yZZZZ yyyyy..yyyyy"),
    hair="x", sleeve="z", trousers="W", boots="z")

VILLAINS = {
    22: (DECK_SWAB, _MOP),
    23: (SMUGGLER, WEAPONS[6]),
    24: (CUTTHROAT, WEAPONS[14]),
    25: (COMPANY_CLERK, _LEDGER),
    26: (MUSKETEER, WEAPONS[15]),
    27: (BRUISER, _CLUB),
    28: (BOMBARDIER, _BOMB),
    29: (DUELIST, WEAPONS[10]),
    30: (GHOST_SAILOR, WEAPONS[2]),
    31: (COMPANY_CAPTAIN, WEAPONS[22]),
}
