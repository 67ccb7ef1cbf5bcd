"""The three bosses, facing left on tiles of their own size."""

from . import effects
from .beast import FRAMES, KNOCKED_OUT, STRIKE, breathing, ripples
from .pixels import Pixels, coil, grid, line, oval, rounded, spline, symmetric

SIZE = 56
_GROUND = 51
_CROSSED_EYE = grid("K...K .K.K ..K .K.K K...K")


def _stacked(*parts):
    figure = Pixels()
    for part in parts:
        figure = figure.covered_by(part)
    return figure


def _impact(frame, x, y):
    return effects.IMPACT[frame - STRIKE[0]].moved(x, y) if frame in STRIKE else Pixels()


def _tentacle(spine, radius, far=False):
    skin = rounded(coil(spine, radius, 0.9, "r")).lit()
    suckers = Pixels()
    for x, y in spline(spine)[3:-3:5]:
        suckers.update(grid("9 p", int(x) - 1, int(y)))
    arm = skin + suckers.within(skin)
    return arm.darkened() if far else arm


_KRAKEN_EYE = grid("MM MMMM .KKMMMM .lllKKMM llllKKlK llllKKll .yyyKKy ..RRRR")
_KRAKEN_LASH = (
    ((24, 48), (11, 42), (17, 28), (12, 20), (6, 23), (9, 28)),
    ((24, 48), (10, 42), (17, 29), (13, 21), (6, 23), (8, 29)),
    ((24, 48), (10, 38), (9, 18), (14, 3), (23, 3), (22, 8)),
    ((24, 48), (19, 32), (15, 19), (6, 19), (2, 27), (4, 31)),
    ((24, 48), (19, 33), (10, 33), (8, 44), (2, 45), (2, 40)),
    ((24, 48), (11, 42), (15, 31), (8, 26), (4, 31), (7, 34)),
    ((24, 48), (16, 38), (9, 34), (4, 39), (5, 45), (3, 48)),
)


def _kraken_head(frame):
    mantle = rounded(oval(35, 19, 13, 15, "r") + oval(33, 35, 12, 9, "r"), 4).lit()
    mantle = mantle + grid("""
        .......oooo
        ....ooo99oo.....RR
        ...oo99oo.......RR
        ..oo9oo....RR
        ..o9oo....RRRR.....M
        .oooo......RR
        .ooo............p
        .oo..RR.......M.pM
        .o...RR........pM
        .............M.pM
        ..R...........pM
        ........R.....p
    """, 24, 7)
    barnacles = grid("..xx .xkSs .sSS.xx ....xkS .....S", 40, 19)
    if frame == KNOCKED_OUT:
        eyes = _CROSSED_EYE.moved(24, 28) + _CROSSED_EYE.moved(35, 28)
    else:
        eyes = _KRAKEN_EYE.moved(22, 25) + _KRAKEN_EYE.mirrored(8).moved(33, 25)
    beak = ("..MMMMM .MWMWMWM MMkkkkkMM MkkkPkkkM .MWPWPWM ..MMMMM" if frame in (2, *STRIKE)
            else ". ..MMMMM .MWMWMWM M.......M")
    return mantle + barnacles + eyes + grid(beak, 27, 35)


def kraken(frame):
    drift = frame % 2
    figure = _stacked(
        _tentacle(((42, 49), (54, 38), (47, 26), (55, 16), (52, 8 + drift), (48, 12)), 3, far=True),
        _tentacle(((28, 48), (17, 36), (22, 22), (18, 9), (11, 7 + drift), (11, 14), (15, 13)), 2.6, far=True),
        _kraken_head(frame).moved((0, 0, 1, -2, -2, -1, 0)[frame], drift),
        _tentacle(((40, 43), (44, 50), (53, 48), (53, 39 + drift), (48, 40)), 3.2),
        _tentacle(_KRAKEN_LASH[frame], 3.8),
        _tentacle(((29, 44), (25, 50), (12, 50), (7, 45 - drift), (11, 43)), 3),
        _tentacle(((35, 44), (33, 49), (39, 52), (43, 47 + drift)), 2.8))
    if frame == KNOCKED_OUT:
        return figure.outlined()
    far, near = ripples(33, _GROUND, 21, frame)
    return far + figure.where(lambda _, y: y < _GROUND).outlined() + near + _impact(frame, 0, 38)


_IDOL_HEAD = symmetric("""
    ..........yy
    ...yy....yly
    ...yly..yYlY
    ..YYyYYYYYYt
    ..YyOyyOyyut
    ..OOOOOOOOOO
    ..ssssssssss
    ..sxxsssssss
    ..sxssssssss
    SSzzzzzSssss
    SsZZZZZZzzss
    SzSKKKKKKZsx
    SzSKYlWlKSsx
    SsSSKYyYKSsx
    SSsSSKKKSssx
    yYssSSSSSsxx
    y.sssssSsxxx
    yYsSsssSzZSS
    ..SsSsssSSSS
    ..SSsZZZZZZZ
    ..SSZxxKxxKx
    ..SSZxsKssKs
""", 21, 3)
_IDOL_CHIN = symmetric("..SSZxKxxKxx ..SSssssssss ..zSSSSSSSSS ...zzzzzzzzz", 21, 25)
_IDOL_TRUNK = symmetric("""
    SsssssssSSS
    SsxsssssSSS
    SsssszzzzSS
    SSsszsssSzy
    SSSSzszzSyl
    zSSSzsSSSzy
    zSSSSzzzzSS
    zzSSSSSSSSS
    .zzSSSSSSSS
    .YYyYYyYYyt
    .OOOOOOOOOT
    .SSSSSSzRrr
    .SsssSSzRry
    .SssSSSzRrr
    .SSSSSzz.Rr
    .zSSSSzz..R
    .zzzzzzZ
    SssssSSz
    sxsxsSSz
    SzSzSzzZ
""", 22, 31)
_IDOL_FIST = grid("""
    ..ssssss
    .sxxsssSS
    .sxsssSSz
    .SsssSSzz
    ..zSSzzz
    ..YyyYYO
    ..OOOOOO
    .ssssssSS
    sxxsssssSz
    sxsssssSSz
    ssssssSSSz
    sSzsSzSSzz
    sSzsSzSSzz
    .zzzzzzzz
""")
_IDOL_MOSS = grid("""
    .ghgg...........ggh
    gGgGGg.........gGGGg
    .GfG.f..........f.G
    .G................f
    .f
""", 23, 9) + grid("Z .Z .Z Z .ZZ", 40, 17)


def idol(frame):
    dx, dy = ((0, 0), (0, 1), (1, -1), (-2, 1), (-2, 2), (-1, 1), (0, 0))[frame]
    gape = (0, 0, 3, 3, 2, 1, 3)[frame]
    fist = ((13, 31), (13, 32), (11, 12), (3, 24), (3, 37), (9, 35), (11, 20))[frame]
    face = rounded(_IDOL_HEAD, 3) + _IDOL_MOSS
    if frame == KNOCKED_OUT:
        face = face + face.where(lambda x, y: 14 < y < 17 and 24 < x < 41).swapped("YlWy", "KZZK")
    throat = symmetric("..SSZrYYyyyy ..SSZRrYYYYY ..SSZMRrrrrr", 21, 25).where(lambda _, y: y < 25 + gape)
    head = face + rounded(throat + _IDOL_CHIN.moved(0, gape), 3)
    arm = rounded(line((20, 31), (fist[0] + 3, fist[1] + 1), "S", 5)).lit()
    figure = _stacked(arm, rounded(_IDOL_TRUNK, 2), head.moved(dx, dy + 2),
                      _IDOL_FIST.moved(43, 31 + frame % 2) + grid(".ghg gGgGg .f.G", 45, 30 + frame % 2),
                      _IDOL_FIST.moved(*fist)).outlined()
    if frame == KNOCKED_OUT:
        return figure
    return oval(33, _GROUND, 19, 3, "_") + figure + _impact(frame, 0, 46 if frame == STRIKE[1] else 36)


_ADMIRAL_HAT = grid("""
    ............WW.WWW.WW
    ..........WWxWWWxWWWxWW
    ........WWxyyyyyyyyyyxWW
    .......WxyyZZZZZZZZZZyyxW
    ......WyyZZzzZZyyyZZZZZyyW
    .....yyZZzzZZZylllyZZZZZZyy
    ...yyZZzzZZZZZylOlyZZZZZZZZyy
    .yyZZZZZZZZZZZylllyZZZZZZZZZZyy
    yZZZZZZZZZZZZZZYYYZZZZZZZZZZZZZy
    yYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYy
    Y..............................Y
    y..............................y
""", 17, 5)
_ADMIRAL_FACE = grid("""
    ..EEEEEEEEEEEExxxx
    .sssseeeeesssExWWsx
    .eeKKsseesKKeeExxx
    .eyyyKeeeKWWeeExWWsx
    .yCKCyeeeKKWeeEExxx
    .yCCCyoreeEEeeExWWsx
    .eyyyroorreeeeEExxx
    .eeeeRrrrReeoeExWWsx
    W.WWWWxRxWWWWeEWxxs
    WWWWWxxsxxWWWWWW
    .xxxxeMMMexxxxx
    ..EeeeeeeeeeEE
    ...EEeeeeeEEE
    .....EEEEEE
""", 24, 15)
_ADMIRAL_COAT = grid("""
    .yyyyyZZZWWWWWZZZZZyyyyy
    ylllyyZZyWWxWWyZZrrylllyy
    YyYyYZZZy9WxW9yZrrrYyYyYy
    Y.YZZZZy999W999yrrZZZ.Y.Y
    ..ZzZZZy99y999rrrZZZZZ
    ..ZzbZry99999rrryZZZZZ
    .ZzZyZyy99yrrrr9yZZZZZZ
    .ZzZlZly99rrr999yZZZZZZ
    .ZzZZZZy9rrr9998yZZZZZZ
    .ZzZZZZyrrry9988yZZZZZZ
    .ZZZZZ222yyy22222ZZZZZZ
    .ZZZZZ111yOy11111ZZZZZZ
    .ZZZZZyxWWWWxWWxsyZZZZZZ
    ZZZZZyRxWWWx.xWxsRyZZZZZ
    ZZZZyRRxWWx..xWxsRRyZZZZZ
    yyyyyMMxWWx..xWxsMMyyyyyy
    .......xWWx..xWxs
    .......xWxs..xxss
    ......zSzzZ.zSzzZ
    .......zzzZ..zzzZ
    .......zZZZ..zZZZ
    .....zzyZZZ.zyZZZ
    ....zZZZZZZzZZZZZ
""", 22, 28)
_ADMIRAL_CAPE = grid("RR RRR RRRR RRRRR RRMRRR RRMRRR RRMRRRR RRMRRRR RRMRRMRR RRMRRMRR RRMRRMRR RRMRRMRRR "
                     "RRMRRMRRR RRMRRMRRR RRMRRMRRR WkWWWkWWW xWWkWWWkx", 43, 31)
_MONEY_BAG = grid(".7.77 ..r6 .7877 788y77 78yYy7 778Y76 .7766", 41, 39)
# For each frame: where the sword hand is, and where the point.
_ADMIRAL_CUTS = (((17, 35), (7, 16)), ((17, 36), (7, 18)), ((15, 24), (15, 3)), ((15, 30), (3, 14)),
                 ((17, 35), (2, 35)), ((18, 37), (3, 44)), ((15, 26), (4, 10)))


def admiral(frame):
    hand, point = _ADMIRAL_CUTS[frame]
    face = _ADMIRAL_FACE
    if frame in (2, *STRIKE, KNOCKED_OUT):
        face = face + grid("MWWWM MMrMM .MMM", 29, 25)
    if frame == KNOCKED_OUT:
        face = face + grid("KeK eKe KeK", 26, 18) + grid("KeK eKe KeK", 33, 18)
    bow = ((hand[0] + point[0]) / 2 + (point[1] - hand[1]) / 7, (hand[1] + point[1]) / 2 - (point[0] - hand[0]) / 7)
    blade = rounded(coil(((hand[0] + 1, hand[1] + 1), bow, point), 2, 0.8, "W"), 1)
    hilt = grid(".yyy. ylWWy yWWxY yWxxY .YYY", hand[0] - 1, hand[1] - 1)
    sleeve = line((23, 31), hand, "Z", 4).lit()
    purse_arm = grid("ZZZ zZZZ zZZZ zZZZ yyyy WWWx WWxx", 41, 32)
    dx = (0, 0, 1, -2, -2, -1, 0)[frame]
    figure = _stacked(_ADMIRAL_CAPE.lit().leaned(-0.08 * (frame % 2), 31), sleeve, _ADMIRAL_COAT, _MONEY_BAG, purse_arm,
                      face.moved(dx, 0), _ADMIRAL_HAT.moved(dx, -3 if frame == KNOCKED_OUT else 0), blade, hilt)
    figure = (breathing(figure, 43) if frame == 1 else figure).outlined()
    if frame == KNOCKED_OUT:
        return figure + grid(".y......y yly.....l .y", 46, 20) + grid("yl Yy", 8, 32)
    trail = effects.swing_trail(0, 0, 17).mirrored().moved(*hand) if frame == STRIKE[1] else Pixels()
    return oval(34, _GROUND, 16, 3, "_") + trail + figure


BOSSES = {number: [draw(frame) for frame in FRAMES] for number, draw in ((12, kraken), (18, idol), (32, admiral))}
