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
        ..........x
        ..........sx
        .........SOx
        ........S3O
        .......Ssx
        ..S..SOsxx
        ..SSS3Ox
        ...Szx
        ..32zz
        .32.zz
        Szzzz
    """, "....S......xx ....SxxOxx.sO S332zsO3ssO3 .z..z ..zz", 2),
    3: _weapon(SHOOT, """
        .54.......54
        .87r.....r87
        .54rr...rr43
        .54.rr2rr.43
        .54..211..43
        .544.....443
        ..5444.4443
        ...4444433
        ....4433
        ...443
        ..887
        .887
        443
        32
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
        ......xxs...WW
        .....xsSs..Wx
        .....xs.sSxs
        .....W...ssS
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
        ....xs
        ....sS.......y
        ...44syxxxxxxy
        ..4544YsssSSSY
        .454333333Y
        .443.Y.Y
        .432.YY
        4432
        yyYY
        .YY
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
        .SssxxS....xWW
        .zSSSssxS.xxs
        ..7....Ss44.s
        ..7....443S
        ...7..443Ssx
        ...7.443..Ss
        ....443...Ss
        ...y43....Ss
        ..44377...Sz
        .443...77.Sz
        4432.....7z
        432
        .2
    """, ".......23 ......8.33 .....8...3 444s4444444xW 33333333333 32...8...3 ......8.33 .......23", 4, effects.BOLT),
    10: _weapon(THRUST, """
        .............W
        ............Ws
        ...........Ws
        ..........Ws
        .........xs
        ........xs
        .......xS
        ..yl..xS
        ...yllS
        ...yyly
        ..vVYyy
        .vV..YY
        yV..YY
        YYYYY
    """, "....y ....ly yVVVyysxxxxxWWW .Y..yY ..YYY", 2),
    11: _weapon(SWING, """
        ...........5
        ..........555
        .........55544
        ........r55443
        .......5rr443
        .......54rR3
        .......5443
        ......533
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
        ...........xWW
        ........xxxWxs
        ......xxssxxS
        .........xssS
        ........xS.sS
        .......xS..S
        ......87...S
        .....87
        ....43
        ...43
        ..43
        .rR
        rR
        R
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
    """, "....s ....SssssssssxS y4444333Y333Y y3332.Y Y22", 2, effects.FLASH),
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
        .......ll
        ......yy....ll
        .....yy....yy
        ....yy....yy
        ....yY...yy
        ....yY..yy...l
        .....yyyy...yY
        ......bBY..yY
        .....tTYYyyY
        ....tT..YYY
        ...yY
        ..tT
        .tT
        yY
    """, "..........yyyl .........yY .........y ytttyttttbyyyll YTTTYTTTTY .........YY ..........YYYl", 3),
    18: _weapon(SHOOT, """
        .........uuut
        ..ll....uuWKut
        ...ll...ut.ttt
        ..ll....tT
        .......uu3..ll
        ......54tT.ll
        .....uu3....ll
        ....54tT
        ....uu
        ...43tT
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
    22: _weapon(SWING, """
        ...........W
        ...........lW
        ..........yll
        ..........Yyl
        .........Yyyl
        ........Yyyl
        .......Yyyl
        ..l..YYyll
        ..lyYyll
        ...ybl
        ..rRYy
        .rR.YY
        lYYYY
    """, "....l.......Yl ....yYYYYYYYyl lrrRbyyyyyyyl .Y..Ylllllll ..YYY", 2),
}
