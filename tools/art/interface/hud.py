"""The bars round the island: clock, purse, message in a bottle, and the two corner buttons."""

from common.palette import GOLD, INK, SAND, STONE, WOOD
from .materials import DARK_WOOD, NAIL, OAK, PALE_PAPER, grain, parchment, plank, recess, rope, slab
from .paint import bevelled, blank, centre, grid, inked, mirrored, mix, new_mask, outlined, pen, put, washed
from .symbols import symbol

# Year, month and week; each stands just left of its number.
CALENDAR_SIGNS = (
    (6, "...E... .E.F.E. ..FGF.. EFGGFFE ..FFE.. .E.E.E. ...E..."),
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
    """The captain's skull over crossed bones."""
    mask, draw = new_mask(42, 26)
    draw.line((4, 4, 37, 21), fill=255, width=3)
    for x, y in ((3, 0), (0, 3), (37, 18), (34, 21)):
        draw.ellipse((x, y, x + 4, y + 4), fill=255)
    image = blank(46, 30)
    for bone in (mask, mirrored(mask)):
        centre(image, outlined(bevelled(bone, SAND[1], SAND[3], SAND[3])))
    return centre(image, symbol("captain"), dy=-3)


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
    image = put(blank(44, 19), plank(44, 18, DARK_WOOD, 2, knots=False), -2, 1)
    pen(image).line((0, 0, 43, 0), fill=WOOD[0])
    # The paper fans out from the neck into the strip.
    pen(image).polygon(((37, 7), (41, 1), (43, 1), (43, 18), (41, 18), (37, 12)), fill=SAND[2])
    pen(image).line((39, 10, 43, 13), fill=SAND[1])
    return put(image, inked(BOTTLE).crop((0, 0, 40, 16)), 0, 2)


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


def fame_box():
    """A brass-edged label, with a dark seat for the star."""
    image = blank(80, 14, SAND[3])
    draw = pen(image)
    draw.line((0, 12, 79, 12), fill=SAND[2])
    draw.rectangle((0, 0, 79, 13), outline=WOOD[0])
    draw.rectangle((1, 1, 16, 12), fill=WOOD[0])
    draw.rectangle((17, 1, 18, 12), fill=GOLD[1])
    draw.rectangle((77, 1, 78, 12), fill=GOLD[1])
    for x in (17, 77):
        draw.line((x, 1, x, 12), fill=GOLD[2])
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
    yield "fameBackground", fame_box()
