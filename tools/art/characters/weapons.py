"""The weapons, by number. Each is drawn twice: slanting up to the right, as on its icon, and level."""

from dataclasses import dataclass

from . import effects
from .pixels import Pixels, grid

SWING, THRUST, SHOOT = "swing", "thrust", "shoot"


@dataclass(frozen=True)
class Weapon:
    """Both drawings have the grip at the origin."""

    style: str
    slanted: Pixels
    level: Pixels
    shot: tuple = ()


def _weapon(style, slanted, level, grip_row, shot=()):
    rows = len(slanted.split())
    return Weapon(style, grid(slanted, -1, 3 - rows), grid(level, -2, -grip_row), shot)


_CUTLASS = """
    ............W
    ...........Wx
    ..........Wxs
    .........Wxxs
    ........Wxxs
    .......Wxxs
    ......Wxss
    ..y..Wxs
    ..yyWxs
    ...yYs
    ..32YY
    .32..Y
    yY.YY
"""
_CUTLASS_LEVEL = "....y.......WW ....yWWWWWWWxs y332Yxxxxxxss .Y..Y.ssss ..YY"


def _cutlass(old, new):
    plain = _weapon(SWING, _CUTLASS, _CUTLASS_LEVEL, 2)
    return Weapon(SWING, plain.slanted.swapped(old, new), plain.level.swapped(old, new))


WEAPONS = {
    1: _weapon(SWING, """
        ........554
        .......55443
        .......54433
        ......54433
        .....54432
        ...55443
        ...3443
        ...4332
        ..43.2
        .43
        43
    """, "....5...5554 443344554443 332233333332 ....2...222", 1),
    2: _weapon(SWING, """
        ...........x
        ..........xs
        .........xO3
        ........xsS
        .......xs
        ......xO3S
        ..S..xsO
        ..SSxsS
        ...SzS
        ..32zz
        .32..z
        Sz.zz
    """, "....S......xx ....SxxOxx.sO S332zsO3ssO3 .z..z ..zz", 2),
    3: _weapon(SHOOT, """
        .....54
        ....r54
        ...r.43
        ..r..43
        .21..43...54
        .12rr443.543
        .....444443r
        ....44333.r
        ...873rrrr
        ..876
        .876
        43
    """, "....5...5 ..rr4rrr4 21r.4...4 12..44.43 .....443 .....43 ..44443 ..333", 6, effects.PEBBLE),
    4: _weapon(SWING, """
        .......sssS
        ......sZZZZS
        .....sZZWWZZz
        .....sZWyyWZz
        .....sZWyYWZz
        .....SZZWWZZz
        .....SSZZZZz
        ....Sz.zzzz
        ...43
        ..43
        .43
        32
    """, "........sssS .......sZZZZS 4444SSsZzzZZZz 3333zzSZzZZZZz .......SZZZZz ........zzzz", 2),
    5: _weapon(THRUST, """
        .............W
        .......xxs..x
        ......x...sxs
        ......s...xS
        .........sS
        ........43
        .......43
        ......43
        .....43
        ....87
        ...87
        ..43
        .43
        32
    """, ".........xxs ........x...s 448844444ssxxxW 337733333SS", 2),
    6: _weapon(SHOOT, """
        ...........xy
        ..........xsY
        .........xsS
        ....s...xsS
        ....sS.xs3
        .....syY32
        ....44Y32
        ...4432.Y
        ..4432YY
        ..432
        .y432
        .yYY
    """, "..s ...syxxxxxy ..44Y333SSY .443.Y .43 .yY", 3, effects.FLASH),
    7: _weapon(SWING, """
        .......s
        .......sS.43
        ........sxs
        ........4sxxxW
        .......43SsxxW
        ......43..sxW
        .....43..sxWW
        ....43...WW
        ...43
        ..rR
        .rR
        32
    """, "..........s ..........sS 4rr444444xs4 3RR333333sS3 ........sxxs .......sxxxxs .......WWWWWW", 2),
    8: _weapon(SWING, """
        .........nBBb
        .......nBBWKC
        ......BnBbbCC
        .....nBBbnCC
        ...bBnBbCCCx
        ....BBbCCCx
        ....BbCCxC
        ...BbCx..C
        BBBbx
        .bBb
        ..Bb
        ...b
    """, ".......bb B....BnBnBBb BbBBnBbBbbWKb bBbbCCCCCnCCC b....xCCCCxx .......C..C", 2),
    9: _weapon(SHOOT, """
        ...2333....xW
        ..2...333.xsx
        ..8.....334
        ...8....443
        ...8...4433
        ....8.443.33
        ....8443...3
        ....s43....32
        ...44388....2
        ..443...88..2
        .443......82
        443
        32
    """, ".......23 ......8.33 .....8...3 444s4444444xW 33333333333 32...8...3 ......8.33 .......23", 4, effects.BOLT),
    10: _weapon(THRUST, """
        .............W
        ............W
        ...........W
        ..........x
        .........x
        ........x
        .......x
        ..y...s
        ...yls
        ...yyy
        ...VYyY
        ..V..Y.Y
        yV..Y
        YYYY
    """, "....y ....ly yVVVyysxxxxxWWW .Y..yY ..YYY", 2),
    11: _weapon(SWING, """
        ..........55
        .........5554
        ........rr5443
        .......55rr443
        .......554rR3
        .......5443R
        ......5433
        .....53
        ....53
        ...87
        ..87
        .53
        43
    """, ".........5r555 55885555554r444 33773333344R443 .........3R333", 1),
    12: _weapon(SHOOT, """
        ........ly
        ........lOy
        ........lyOy
        .......lyyYOY
        ......lyYYYYY
        ...s.lyY3
        ...SsyY3
        ...44Y3
        ..4432Y
        .4432Y
        44432
        4332
        .22
    """, "..........ly ...s....llyO ..4SllllyyyO 4444Y333YYyO 4332Y.....YY 32", 3,
        effects.FLASH),
    13: _weapon(THRUST, """
        ..........xxWW
        ........xxxxxs
        ..........xxsS
        .........sS.S
        ........sS..S
        .......87
        ......437
        .....43..7
        ....43...7
        ...43...7
        ..43..77
        .43..7
        32....77
    """, "..........xx 4444448ssssxxWW 3333337SSSSssS .....7....SS ..777", 1),
    14: _weapon(SWING, """
        .........W
        .........WW
        .........xWW
        ........sxxW
        .......ssxxW
        ........sxxW
        .......sxxW
        ..y...sxxW
        ...y.sxWW
        ...yyxW
        ..tTY
        .tT..Y
        rY
    """, ".............W ....y.....s.xW ....ys...ssxWW rttTYxssxxxxW ....YWWxxxWW .......WWW", 3),
    15: _weapon(SHOOT, """
        .............x
        ............xS
        ...........xS
        ..........yY
        .........x3
        ........x3
        .......yY
        ....s.x32
        ....Sx32
        ...433Y
        ..432Y
        .4432
        y432
        .Y2
    """, "...s ...Sxxxyxxyxx y443333Y33Y y332Y Y2", 2, effects.FLASH),
    16: _weapon(SWING, """
        ....xxssss
        ....xs..ssssS
        ....s.....sSS
        .........sSSz
        ........sS.Sz
        .......sS...z
        ..4...sS....z
        ..34.sS..S.Sz
        ...34S...SSzz
        ...s34
        sssS.3
        s.S
        SSz
    """, """
        .........xss
        .........s.sS
        .....4......sS
        sss..4......sS
        s.Sss4ssssssSSz
        SSzSS3SSSSSSSz
        .....3......Sz
        .........S.Sz
        .........Szz
    """, 4),
    17: _weapon(THRUST, """
        .........l
        ........y...l
        .......y...y
        ......y...y
        ......yy.y...l
        .......yy...y
        ......tTYY.y
        .....tT..YY
        ....tT
        ...yY
        ..tT
        .tT
        yY
    """, "..........yyyl .........y ytttyttttyyyyyl YTTTYTTTTY ..........YYYl", 2),
    18: _weapon(SHOOT, """
        .......l..uut
        ......l..uuKut
        .......l.ut.yy
        .........tt...
        .......uu4t.l
        .......t43...l
        .....uu4tt..l
        .....t43
        ....u4tt
        ...43
        ..rR
        .rR
        32
    """, ".....u..u.uut 4rr44tu4tuuKut 3RR333t33t..yy", 1, effects.SPARK),
    19: _weapon(SHOOT, """
        ........sS
        .......sSkS
        ......sSSSkS
        ..l..yYSzzzz
        .o7.sSYYzZZ
        ...7SSzYOZ
        ...yYzzzO
        ...SYYzZ
        ...SzYO
        ...43Z
        ..43
        .43
        .32
    """, ".l ..7.......sS ..sysSySSSSk .SSYSzYzzzzk ..zOZZOZZZzk ..43......ZZ ..32", 5, effects.FLASH),
    20: _weapon(THRUST, """
        ........W
        .......Wx
        ......Wxs
        .....Wxs
        ....yxs
        ...rrY
        ..rWR
        .rrR
        yRR
    """, ".yrrryWWWWW .YRRRYxxss", 0),
    21: _weapon(SWING, """
        ........r...l
        .......rY..ly
        .....r.rYYlyY
        .....rYYYlyYr
        ...r.rYYlyYr
        ...rYYYlyYr
        ....rYlyYr.r
        ..Z.Ylyr
        ..zZlyY
        ...zrY
        ..RMZZ
        .RM...Z
        yY
    """, "......r..r..r ....z.YrrYYrYl ....zYlllllllY yRRMrlyyyyyYr ....ZrYrYrr ....Z", 3),
    22: _cutlass("Wxs32yY", "lyYrRlY"),
}
