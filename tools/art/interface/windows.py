"""The window, the strips that are cut from it, its rows and its inset frames."""

from PIL import Image

from common.export import sheet
from common.palette import GOLD, INK, SAND, SEA, WHITE, WOOD
from .materials import (DARK_WOOD, OAK, OLD_PAPER, PALE_PAPER, PAPER, STUD, grain, nail_corners, parchment,
                        plank, post, recess, rope)
from .paint import (blank, centre, clipped, faded, grid, inked, mirrored, mix, outlined, pen, put,
                    rounded_mask, washed)

WIDTH, HEIGHT = 300, 240
FRAME = 7
HEADER = 34
PANEL_POSITION = (90, 40)

CORNER_PLATE = """
    .HHHHHHHHHHHG
    HHGGGGGGGGGGF
    HGHFGGGGGHFGE
    HGF2GGFFGF2FE
    HGGGGFEEEEEE.
    HGGGFE.......
    HGGFE........
    HGGFE........
    HGGGE........
    HGHFE........
    HGF2E........
    HGGFE........
    GFEE........."""

DOG_EAR = """
    dddddddddddddb
    dccccccccccba.
    dcccccccccba..
    dccccccccba...
    dcccccccba....
    dccccccba.....
    dcccccba......
    dccccba.......
    dcccba........
    dccba.........
    dcba..........
    dba...........
    ba............
    a............."""


def _banner():
    """The scroll that carries a title: pale, because titles are salmon, brown or black."""
    image = blank(WIDTH, HEADER)
    put(image, outlined(parchment(WIDTH - 22, 21, PALE_PAPER, 9, browning=3), WOOD[0]), 10, 4)
    roll = outlined(grid(" ".join([".cba."] + ["dWdcb"] * 22 + ["dcaab", ".baa."])), WOOD[0])
    put(image, roll, 5, 2)
    return put(image, roll, WIDTH - 12, 2)


def window():
    image = blank(WIDTH, HEIGHT)
    put(image, parchment(WIDTH - 2 * FRAME, HEIGHT - HEADER - FRAME, seed=3), FRAME, HEADER)
    draw = pen(image)
    draw.rectangle((FRAME, HEADER, WIDTH - FRAME - 1, HEIGHT - FRAME - 1), outline=WOOD[0])
    draw.line((FRAME + 1, HEIGHT - FRAME - 2, FRAME + 1, HEADER + 1, WIDTH - FRAME - 2, HEADER + 1), fill=SAND[0])
    for x in (1, WIDTH - FRAME):
        put(image, post(FRAME - 1, HEIGHT - HEADER, OAK, x), x, HEADER - 2)
    put(image, plank(WIDTH - 2, FRAME - 1, OAK, 4), 1, HEIGHT - FRAME)
    put(image, plank(WIDTH - 2, HEADER - 2, OAK, 6, radius=2), 1, 1)
    put(image, rope(WIDTH - 2), 1, HEADER - 4)
    put(image, _banner(), 0, 0)
    image = outlined(image.crop((1, 1, WIDTH - 1, HEIGHT - 1)))
    plate = inked(CORNER_PLATE).transpose(Image.FLIP_TOP_BOTTOM)
    put(image, plate, 0, HEIGHT - plate.height)
    put(image, mirrored(plate), WIDTH - plate.width, HEIGHT - plate.height)
    for x in (2, WIDTH - 6):
        for y in (60, 135):
            put(image, STUD, x, y)
    return image


def full_screen(panel):
    image = blank(480, 320)
    put(image, clipped(blank(WIDTH, HEIGHT, faded(INK[0], 70)), rounded_mask(WIDTH, HEIGHT, 3)),
        PANEL_POSITION[0] + 3, PANEL_POSITION[1] + 3)
    return put(image, panel, *PANEL_POSITION)


def card(width, height, seed=0):
    """A tall list row: a slip of paler paper. Rows are tinted when chosen, so they start near white."""
    slip = clipped(parchment(width - 2, height - 4, PALE_PAPER, seed, browning=3),
                   rounded_mask(width - 2, height - 4, 2))
    pen(slip).line((2, height - 5, width - 5, height - 5), fill=SAND[1])
    image = blank(width, height)
    pen(image).line((3, height - 2, width - 3, height - 2), fill=SAND[0])
    return put(image, outlined(slip, WOOD[2]), 0, 0)


def card_sheet(seed):
    return sheet([card(268, 36, seed), washed(card(268, 36, seed), GOLD[2], 0.3)], 1)


def thin_row(ramp):
    image = parchment(272, 19, ramp, 5, browning=1)
    draw = pen(image)
    draw.line((0, 18, 0, 0, 271, 0, 271, 18), fill=WOOD[2])
    draw.line((1, 1, 270, 1), fill=mix(ramp[3], WHITE[0]))
    return image


def portrait_frame():
    view = blank(26, 26, SEA[5])
    draw = pen(view)
    for top, colour in ((0, SEA[4]), (8, SEA[5]), (15, SEA[3]), (20, SAND[2]), (23, SAND[1])):
        draw.rectangle((0, top, 25, 25), fill=colour)
    draw.point([(x, 8) for x in range(0, 26, 2)], fill=SEA[4])
    draw.point([(2, 17), (3, 17), (4, 17), (21, 16), (22, 16)], fill=SEA[5])
    return centre(outlined(plank(30, 30, WOOD[2:5], radius=2)), outlined(view, WOOD[0]))


def slot_rim(size):
    """An open frame, for what is drawn over its own content."""
    image = blank(size, size)
    draw = pen(image)
    draw.line((0, size - 2, 0, 1), fill=WOOD[2])
    draw.line((1, 0, size - 2, 0), fill=WOOD[2])
    draw.line((1, size - 1, size - 2, size - 1), fill=WOOD[3])
    draw.line((size - 1, 1, size - 1, size - 2), fill=WOOD[3])
    draw.rectangle((1, 1, size - 2, size - 2), fill=faded(WOOD[2], 18))
    return image


def build_details():
    """Open frames over the nine icons, and beside them a dark board for the cream texts."""
    image = blank(272, 148)
    for place in range(9):
        put(image, slot_rim(36), 7 + 44 * (place % 3), 11 + 44 * (place // 3))
    board = blank(124, 144)
    for row in range(6):
        put(board, plank(124, 24, (INK[1], WOOD[0], WOOD[1]), row, knots=False), 0, row * 24)
    draw = pen(board)
    draw.rectangle((0, 0, 123, 143), outline=WOOD[3])
    draw.line((0, 143, 123, 143, 123, 0), fill=WOOD[2])
    draw.rectangle((1, 1, 122, 142), outline=INK[1])
    return put(image, outlined(nail_corners(board, 3)), 145, 1)


def selection_frame():
    image = blank(38, 38)
    draw = pen(image)
    for inset, colour in enumerate((WOOD[0], GOLD[2], GOLD[0])):
        draw.rectangle((inset, inset, 37 - inset, 37 - inset), outline=colour)
    bracket = inked("HHHHHG HWGFFE HG.... HF.... HF.... GE....")
    for _ in range(4):
        image = put(image, bracket, 0, 0).rotate(90)
    return image


def pictures():
    panel = window()
    yield "window", panel
    yield "loadGameWindow", full_screen(panel)
    yield "listWindowTop", panel.crop((0, 0, WIDTH, HEADER))
    # These two hide what scrolls beneath them, and so must match the window exactly.
    for name in ("windowTop", "equipmentWindowTop"):
        yield name, panel.crop((0, 0, WIDTH, 46))
    yield "equipmentWindowBottom", panel.crop((0, HEIGHT - 62, WIDTH, HEIGHT))

    yield "singleListItem", card(271, 36)
    yield "pirateDetailBar", card(268, 36, 1)
    for seed, name in enumerate(("listItem", "pirateSelectionList", "emptyPirateSelectionList")):
        yield name, card_sheet(seed)
    light, dark = thin_row(PALE_PAPER), thin_row(PAPER[:1] + PAPER[:4])
    yield "listItemThinLight", light
    yield "listItemThinDark", dark
    yield "listItemThin", sheet([light, dark], 1)
    yield "listItemBottom", put(blank(272, 2, SAND[0]), blank(272, 1, WOOD[2]), 0, 0)

    yield "detailMiniIconBack", portrait_frame()
    yield "item_empty_slot", slot_rim(18)
    yield "AfterQuestUnlockFrame", nail_corners(recess(parchment(86, 60, OLD_PAPER, 2, 4), line=WOOD[2]), 3)
    yield "buildMenuDetailFrame", build_details()
    yield "buildMenuSelectFrame", selection_frame()
    yield "zipfel", inked(DOG_EAR, WOOD[2])

    shade = blank(16, 16, INK[0])
    yield "darkScene", blank(480, 320, INK[0])
    yield "sceneDarkener", shade
    yield "buildMenuDarkener", sheet([blank(16, 16), shade], 2)
    yield "loadingNewGame", put(recess(grain(198, 10, DARK_WOOD, 1), INK[1]), rope(194), 3, 4)
