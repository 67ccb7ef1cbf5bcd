"""The bars round the island: clock, purse, message in a bottle, and the two corner buttons."""

from common.palette import GOLD, INK, SAND, STONE, WOOD
from .materials import DARK_WOOD, NAIL, OAK, PALE_PAPER, grain, parchment, plank, recess, rope, slab
from .paint import blank, centre, grid, inked, mirrored, mix, outlined, pen, put, washed
from .symbols import symbol

# Year, month and week; each stands just left of its number.
CALENDAR_SIGNS = (
    (6, "...F... .F.G.F. ..GHG.. FGHHGGF ..GGF.. .F.G.F. ...F..."),
    (31, "..PPO. .PPO.. PPO... PPO... PPO..O .PPOOO ..OOO."),
    (57, ".k..k. CCCCCC BBBBBB adddda adkdka adddda aaaaaa"),
)

COINS = """
    .......HHGGF..
    ......HHHGGFE.
    ......GFFFFEE.
    ......HGGGGFE.
    .HHGGFEFFFFEE.
    HHHGGFE2GGGFE.
    GFFFFEE2FFFEE.
    HGGGGFE2HHGGF.
    GFFFFE2HHHGGFE
    HGGGGF2GFFFFEE
    .FFFFE2.FFFEE."""

BOTTLE = """
    ...UUUUUUUUUUUUUUUUUUUUU...............
    .UUVrrWWWWWWWrrVrrVVVVVVUU.............
    .UVrVVVVVVVVVVVVVVVVVVVVVVU............
    UVrVUUUUUUUUUUUUUUUUUUUVVVVUU......VVU.
    UVVUdddddddddCCddddddddcUUVVVUUUUUUVrU.
    UVVUdWWWWWWWWDCWWWWWWWWddddVrrrrrVVVrU.
    UVUUbdddddddcCBddddddddddddddddddddVVUd
    UVUUacccccccbCBccccccccccccccccccccUVTc
    UUUUbbbbbbbbbBBbbbbbbbbbbbbUUUUUUUUUUTb
    UUUUTTTTTTTTBTTBTTTTTTTTUUUUUTTTTTTUUT.
    TUUUUUUUUUUUBUUUBUUUUUUUUUUTT......TTT.
    .TUUUUUUUUUUUUUUUUUUUUUUUUT............
    .TTUUUVVVVVVVVVVVVVUUUUUTT.............
    ...TTTTTTTTTTTTTTTTTTTTT..............."""

CUTLASS = """
    W...................
    WW..................
    xWW.................
    vxWWW...............
    .vxxWWW.............
    ..uvxxWWWW..........
    ....uvvxxxWWW.......
    .......uuvvxxxWW....
    ...........uuvvxx..."""

HILT = """
    .......HG..
    ....332GFxv
    HG3322.GFvu
    GF22...GE..
    .FG...GF...
    ..FFFFE...."""


def top_bar():
    image = blank(480, 24, INK[0])
    put(image, plank(484, 10, OAK, 1), -2, 0)
    put(image, plank(484, 9, OAK, 2), -2, 10)
    for x in (118, 178, 300, 360):
        top = 0 if x in (118, 300) else 10
        pen(image).line((x, top, x, top + 9), fill=WOOD[0])
        for side in (-4, 3):
            put(image, NAIL, x + side, top + 4)
    return put(image, rope(480), 0, 19)


def _plaque():
    return put(slab(88, 27, DARK_WOOD, depth=1), recess(blank(80, 17, SAND[3]), SAND[1], line=GOLD[1]), 3, 4)


def clock():
    image = _plaque()
    for x, sign in CALENDAR_SIGNS:
        put(image, grid(sign), x, 11)
    return image


def emblem():
    image = blank(46, 30)
    for part, x, y in ((CUTLASS, 0, 1), (HILT, 3, 19)):
        put(image, inked(part), x, y)
        put(image, mirrored(inked(part)), 46 - x - inked(part).width, y)
    return centre(image, symbol("captain"), dy=-1)


def bottom_bar():
    """Plain grain only: the game also squeezes this picture into the bar's two end pieces."""
    image = blank(480, 20, INK[0])
    put(image, plank(484, 19, OAK, 7, knots=False), -2, 1)
    pen(image).line((0, 2, 479, 2), fill=mix(WOOD[2], WOOD[3]))
    return image


def message_strip():
    image = parchment(424, 19, PALE_PAPER, 6, browning=3).crop((20, 0, 404, 19))
    pen(image).line((0, 0, 383, 0), fill=WOOD[0])
    pen(image).line((0, 18, 383, 18), fill=SAND[1])
    return image


def bottle():
    """Opaque behind the glass, because the messages scroll away under it."""
    image = put(blank(44, 19), plank(42, 18, DARK_WOOD, 2, knots=False), -2, 1)
    pen(image).line((0, 0, 39, 0), fill=INK[0])
    put(image, inked(BOTTLE), 1, 2)
    return put(image, outlined(grid(" ".join(["dWcb"] * 17)), WOOD[0]), 38, 0)


def corner_button(width):
    """A sea chest, whose dark front carries the cream label."""
    body = slab(width, 44, DARK_WOOD, width, radius=5, depth=0).crop((0, 0, width, 40))
    put(body, plank(width - 2, 10, OAK, 3, radius=4), 1, 1)
    draw = pen(body)
    draw.rectangle((1, 9, width - 2, 11), fill=GOLD[1])
    draw.line((1, 9, width - 2, 9), fill=GOLD[3])
    draw.line((1, 12, width - 2, 12), fill=INK[1])
    put(body, grain(width - 8, 22, (INK[1], WOOD[0], WOOD[1]), 1, knots=False), 4, 13)
    for x in (1, width - 4):
        draw.rectangle((x, 12, x + 2, 39), fill=GOLD[1])
        draw.line((x, 12, x, 39), fill=GOLD[2])
        draw.line((x + 2, 12, x + 2, 39), fill=GOLD[0])
    draw.rectangle((1, 36, width - 2, 38), fill=GOLD[1])
    draw.line((4, 36, width - 4, 36), fill=GOLD[2])
    draw.line((0, 39, width, 39), fill=INK[0])
    for x in (9, width - 13):
        put(body, grid(" ".join(["HGFE"] * 8)), x, 1)
    return put(body, inked("HHHGGF HGkkGF HGkkFE GGGkFE .FFEE.", WOOD[0]), width // 2 - 4, 6)


def detail_bar():
    image = parchment(520, 39, seed=8, browning=4).crop((20, 0, 500, 39))
    put(image, plank(484, 3, OAK, 3), -2, 35)
    pen(image).line((0, 38, 479, 38), fill=INK[0])
    return image


def pictures():
    yield "hudTopBack", top_bar()
    yield "hudTopClock", clock()
    yield "hudTopMoney", put(_plaque(), inked(COINS, WOOD[0]), 6, 7)
    yield "hudTopIcon", emblem()
    yield "hudBottomBack", bottom_bar()
    yield "hudNotificationBack", message_strip()
    yield "hudBottle", bottle()
    for name, width in (("hudBottomSave", 60), ("hudBottomMenu", 56)):
        yield name, corner_button(width)
        yield f"{name}Disabled", washed(corner_button(width).convert("LA").convert("RGBA"), STONE[0], 0.35)
    yield "hudDetailBack", detail_bar()
    # Drawn twice, slightly apart, to round its corners: any pattern would show the seam.
    yield "fameBackground", blank(80, 14, SAND[2])
