"""Buttons and tabs. Those that the game writes on are left bare, in a tone that suits the text."""

from common.export import sheet
from common.palette import GOLD, GRASS, INK, RED, SAND, SEA, TEAL, VIOLET, WOOD
from .materials import (DARK_WOOD, DRIFTWOOD, NAIL, OAK, PALE_PAPER, PINE, STUD, grain, nail_corners,
                        parchment, recess, rope, slab)
from .paint import (bevelled, blank, centre, clipped, disc_mask, enlarged, faded, grid, mirrored, outlined,
                    pen, put, silhouette, washed)
from .symbols import symbol

GREEN = GRASS[1:4]
CRIMSON = RED[1:4]
BLUE = SEA[1:4]
PURPLE = VIOLET

# The game smooths the round buttons; storing them large keeps their pixels sharp.
SMOOTHED_SCALE = 4


def with_sign(body, sign, dx=0, dy=-1):
    centre(body, silhouette(sign, faded(INK[0], 80)), dx + 1, dy + 1)
    return centre(body, sign, dx, dy)


def painted(width, height, paint, sign):
    """A painted board between two brass straps."""
    body = slab(width, height, paint, seed=width + sign.width)
    draw = pen(body)
    for x in (5, width - 10):
        draw.rectangle((x, 1, x + 4, height - 2), fill=GOLD[1])
        draw.line((x, 1, x, height - 5), fill=GOLD[2])
        draw.line((x, 1, x + 4, 1), fill=GOLD[3])
        draw.line((x + 4, 2, x + 4, height - 2), fill=GOLD[0])
        draw.rectangle((x, height - 4, x + 4, height - 2), fill=GOLD[0])
        draw.line((x + 5, 1, x + 5, height - 5), fill=paint[0])
        for y in (5, height - 11):
            put(body, grid("H. .2"), x + 1, y)
    return with_sign(body, sign)


def tab(width, paint, sign):
    body = nail_corners(slab(width, 32, OAK, seed=width, depth=2), 3, bottom=2)
    centre(body, recess(grain(width - 16, 22, paint, sign.width, knots=False), paint[0]), dy=-1)
    return with_sign(body, sign)


def signboard(width, height, seed=0):
    """Pale driftwood lashed at both ends, for dark lettering."""
    body = slab(width, height, DRIFTWOOD, seed)
    draw = pen(body)
    for x, y, length in ((1, height // 3, 15), (width - 18, height // 2 + 3, 16)):
        draw.line((x, y, x + length, y), fill=SAND[0])
    lashing = rope(height).rotate(90, expand=True)
    for x in (4, 8, width - 13, width - 9):
        put(body, lashing, x, 0)
    return body


def porthole(paint, sign):
    body = outlined(bevelled(disc_mask(36), GOLD[0], GOLD[1], GOLD[3]))
    centre(body, bevelled(disc_mask(32), GOLD[2], GOLD[2], GOLD[2]))
    glass = clipped(grain(26, 26, paint, 3, knots=False), disc_mask(26))
    centre(body, outlined(bevelled(disc_mask(28), paint[2], paint[0], paint[0]), WOOD[0]))
    centre(body, glass)
    for x, y in ((18, 2), (18, 34), (2, 18), (34, 18)):
        put(body, grid("EH 2E"), x, y)
    return enlarged(with_sign(body, sign, dy=0), SMOOTHED_SCALE)


def check_box(ticked):
    """Clear on the right, where it reaches under the portrait so that a tap on the face counts too."""
    box = centre(blank(22, 32), recess(blank(16, 16, SAND[3]), SAND[1]))
    tick = grid("""
        ...........ih
        ..........ihg
        .........ihg.
        ih......ihg..
        hhh....ihg...
        .ghh..ihg....
        ..ghhihg.....
        ...ghhg......
        ....gg.......""")
    if ticked:
        centre(box, outlined(tick, GRASS[0]), 1, -1)
    return put(blank(54, 32), box, 0, 0)


def saved_game():
    """A page of the log, nailed to a board, with a band for its caption."""
    body = slab(131, 118, OAK, seed=5)
    put(body, outlined(parchment(119, 104, PALE_PAPER, 4, browning=5), WOOD[0]), 5, 4)
    put(body, grain(119, 20, DRIFTWOOD, 2, knots=False), 6, 5)
    draw = pen(body)
    draw.line((6, 25, 124, 25), fill=SAND[0])
    for y in range(46, 100, 15):
        draw.point([(x, y) for x in range(18, 114, 2)], fill=SAND[1])
    for x in (9, 118):
        put(body, STUD, x, 13)
    return body


def pager(direction):
    body = nail_corners(slab(41, 33, BLUE, seed=2, depth=2), 3, bottom=2)
    pointer = symbol("pointer") if direction > 0 else mirrored(symbol("pointer"))
    # The flashing pointer rests exactly on this one.
    return put(body, pointer, 15 if direction > 0 else 16, 10), pointer


def sell_button():
    body = slab(68, 17, RED[0:3], depth=1, radius=2)
    for x in (3, 63):
        put(body, NAIL, x, 7)
    return body


def battle_button():
    """A red name board in a gilt moulding, with a scroll carved at each end."""
    body = slab(128, 38, GOLD[0:3], 3)
    centre(body, recess(grain(118, 25, RED[0:3], 3, knots=False), RED[0]), dy=-2)
    scroll = grid("""
        ..HHG..
        .HF.GF.
        HG...F.
        HF.HGE.
        HG.....
        .HGF...
        ..HGGF.
        HHGWGFE
        ..GGFE.
        .GFE...
        GF.....
        GF.GFE.
        GF...E.
        .FE.FE.
        ..FEE..""")
    return put(put(body, scroll, 7, 10), mirrored(scroll), 114, 10)


def toast():
    tankard = symbol("tankard")
    image = put(blank(2 * tankard.width, 22), mirrored(tankard), 0, 7)
    put(image, tankard, tankard.width, 7)
    return centre(image, grid("......H...... .H....H....H. ..H...W...H.. ...W.....W... ............."), dy=-8)


def _symbol_buttons():
    for name, width, paint, sign in (
            ("ok_button", 74, GREEN, "tick"), ("cancel_button", 74, CRIMSON, "cross"),
            ("previous_button", 74, BLUE, "back"), ("Next_button", 74, BLUE, "onward"),
            ("okButton", 68, GREEN, "tick"), ("cancelButton", 68, CRIMSON, "cross"),
            ("deleteButton", 68, CRIMSON, "bin"), ("mainMenuButtonConfirmStart", 68, GREEN, "tick"),
            ("mainMenuButtonCancelStart", 68, CRIMSON, "cross")):
        yield name, painted(width, 36, paint, symbol(sign))
    yield "holdEventButton", painted(74, 36, PURPLE, toast())
    yield "pauseResumeButton", painted(60, 54, GREEN, symbol("play"))
    yield "pauseHomeButton", painted(60, 54, BLUE, symbol("house"))


def _tabs():
    sky = SEA[2:5]
    for name, width, paint, sign in (
            ("buildingsButton", 68, sky, "tavern"), ("houseButton", 68, TEAL, "hut"),
            ("treeButton", 68, GOLD[0:3], "palm"), ("generalHelp", 54, TEAL, "book"),
            ("monstersHelp", 54, BLUE, "kraken"), ("buildingHelp", 54, sky, "tavern"),
            ("eventsHelp", 54, PURPLE, "tankard"), ("pirateHelp", 54, CRIMSON, "captain")):
        yield name, tab(width, paint, symbol(sign))


def pictures():
    yield from _symbol_buttons()
    yield from _tabs()
    for side, direction in (("Left", -1), ("Right", 1)):
        button, flasher = pager(direction)
        yield f"scrollbar{side}", button
        yield f"scrollbar{side}Expand", flasher
    slide_in = signboard(144, 36, 1)
    yield "button", sheet([slide_in, washed(slide_in, INK[1], 0.35)], 1)
    yield "mainMenuButton", signboard(150, 39, 2)
    yield "battleMenuButton", battle_button()
    yield "windowButton", nail_corners(slab(68, 36, PINE), 4, bottom=3)
    yield "sellButton", sell_button()
    yield "savedGameButtonBig", saved_game()
    yield "mainMenuInput", recess(blank(138, 18, SAND[3]), SAND[1])
    for gender in "MF":
        yield f"mainMenuNewGameCheckbox{gender}", sheet([check_box(False), check_box(True)], 2)
    yield "mainMenuButtonSound", sheet([porthole(BLUE, symbol("sound")),
                                        porthole(DARK_WOOD, symbol("silence"))], 2)
    yield "mainMenuButtonInfo", porthole(TEAL, symbol("information"))
    yield "mainMenuButtonExit", porthole(RED[0:3], symbol("door"))
