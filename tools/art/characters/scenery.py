"""Backdrops and props for the event pictures."""

from .pixels import Pixels, block, coil, grid, line, oval, rounded, symmetric

SIZE = 84
DAY, DUSK, NIGHT = "bcC", "VPoy", "NNnV"


def _speckled(area, letter, spacing, length=1):
    """Short dashes, scattered without a visible pattern but the same every time."""
    marks = Pixels()
    for x, y in area:
        if (x * 73 + y * 151 + x * y * 7 + (x * x) // 3) % spacing == 0:
            marks.update(block(x, y, length, 1, letter))
    return area + marks.within(area)


def sky(colours, horizon):
    band = horizon / len(colours)
    picture = Pixels({(x, y): colours[min(int(max(y + (x + y) % 2 * 2 - 1, 0) / band), len(colours) - 1)]
                      for x in range(SIZE) for y in range(horizon)})
    if colours == NIGHT:
        return picture + _speckled(picture.where(lambda _, y: y < horizon - 10), "l", 97)
    return picture


def sea(top, bottom, colours="nBc"):
    deep, water, glint = colours
    return _speckled(block(0, top, SIZE, bottom - top, water), glint, 43, 3) + block(0, top, SIZE, 1, deep)


def beach(top, colours="78"):
    grain, sand = colours
    shore = block(0, top - 1, SIZE, SIZE - top + 1, sand).where(lambda x, y: y >= top + (x + 3) // 9 % 2)
    return shore.recoloured({sand: "C"}).moved(0, -1) + _speckled(shore, grain, 29, 2)


def planks(top, bottom, colours="234"):
    seam, board, grain = colours
    wood = _speckled(block(0, top, SIZE, bottom - top, board), grain, 37, 4)
    return wood + wood.where(lambda x, y: (y - top) % 6 == 0 or (x + (y - top) // 6 * 11) % 28 == 0).swapped(
        board + grain, seam * 2)


def cloud(x, y):
    return grid("......WWWW ....WWWWWWWW..WW ..WWWWWWWWWWWWWWW WWWWWWWWWWWWWWWWWW .CCCWWCCCCCWWCCCC", x, y)


def palm(x, foot, height):
    top = foot - height
    trunk = rounded(coil(((x, foot), (x - 2, top + height / 2), (x + 3, top)), 2.4, 1.6, "4"))
    trunk = trunk + trunk.where(lambda _, y: y % 4 == 0).darkened()
    tree = trunk
    for dx, rise, dy in ((-13, 9, -3), (13, 10, -4), (-3, 8, -10), (-15, 4, 7), (15, 4, 6)):
        spine = ((x + 3, top), (x + 3 + dx * 0.6, top - rise), (x + 3 + dx, top + dy))
        frond = rounded(coil(spine, 2.6, 0.8, "g")).lit()
        tree = tree + frond.outlined("f").within(tree) + frond
    return (tree + grid("32.32 21321 ..21", x + 1, top + 2)).outlined("F")


def _sag(x, y, depth):
    return y + round(depth * (1 - (2 * x / SIZE - 1) ** 2))


def _cord(y, depth):
    return Pixels({(x, _sag(x, y, depth)): "k" for x in range(SIZE)})


def bunting(y, depth=6):
    flags = _cord(y, depth)
    for index, x in enumerate(range(3, SIZE, 8)):
        flags.update(grid("rrrrr rrrrr .rrr .rrr ..r", x, _sag(x + 2, y, depth) + 1).swapped("r", "ryBWg"[index % 5]))
    return flags


def lanterns(y, depth=6):
    lights = _cord(y, depth)
    for index, x in enumerate(range(7, SIZE, 16)):
        lantern = grid(".kkk ryyyr rylyr rylyr ryyyr .kkk", x, _sag(x + 2, y, depth) + 1)
        lights.update(lantern.swapped("r", "rYP"[index % 3]))
    return lights


def confetti(top, bottom):
    scraps = Pixels()
    for index in range(30):
        x, y = index * 31 % SIZE, top + (index * 13 + index * index) % (bottom - top)
        scraps.update(block(x, y, 1 + index % 2, 2 - index % 2, "ryWPV"[index % 5]))
    return scraps


def table(x, y, width, cloth="4"):
    legs = block(x + 2, y + 5, 3, 7, "2") + block(x + width - 5, y + 5, 3, 7, "2")
    return (legs + block(x, y, width, 5, cloth).lit() + block(x, y + 5, width, 2, "3").lit()).outlined()


def pole(start, end):
    return (line(start, end, "3", 3) + line(start, end, "4", 2) + line(start, end, "5")).outlined()


FIRE = grid("""
    .......r
    ...r..rY
    ...r..rYr..r
    ..rY.rYyr..r
    ..rYrYyyYrrY
    .rYyYylyYrYYr
    .rYyyllyyYyYr
    rYyyllWllyyYr
    rYyllWWWllyYr
    .rYylWWWlyYr
""") + grid("44332....23344 .2233443332221 443322..223332", 0, 10).outlined()
BARREL = rounded(symmetric("""
    ..5555555
    .54444444
    .35555555
    .44344434
    sssssssss
    443444344
    443444344
    443444344
    sssssssss
    .44344434
    ..3333333
"""), 3).outlined()
COCONUT = grid(".2332 234432 233322 232221 .2211").outlined()
COCONUT_CUP = grid("....rr ....r .WWWrW W9999xW 2WWWWW1 2333221 .22211").outlined()
CANNONBALL = grid(".zzzz zsSzzZ zSzzZZ zzzzZZ zzZZZZ .ZZZZ").outlined()
MUG = grid(".WW9W WWWW9 4y43222 sssSS.2 44432.2 sssSS22 44332").outlined()
COINS = grid("....lly ....YYO lly.lly YYO.YYO llyllyy YYOYYOO").outlined()
NOTE = grid("..ll ..l.l ..l lll ll").outlined("N")
BIG_FISH = grid("""
    .........YYYYY
    .......YYOYOYYY
    ....444444444444.......YY
    ..44555525552555444...YYO
    .45WK5552555255525544YYO
    4555555255525552554444YO
    M.8888588858885888444YYO
    .8888888888888887776..YYO
    ...7777777777766.......YO
    .........YYO
""").outlined()
JOLLY_FLAG = grid("""
    ZZZZZZ......ZZZZ
    ZzZZZZZZZZZZZZZZ
    ZzZZZWWWWWZZZZZ
    ZzZZWWWWWWWZZZ
    ZZZZWZWWWZWZZZZ
    ZZZZWWWZWWWZZZZZ
    ZZZZZWWWWWZZZZZ
    ZZZWZWZWZWZWZZ
    ZZZZWZZZZZWZZZZ
    ZZZWZZZZZZZWZZZZ
    ......ZZZZZZ
""").outlined()
DRUM = grid(".9999999 999999998 yy88888yY rWrrWrrWR rrWWrWWRR yyyyyyYYY").outlined()
FIDDLE = grid("..........1 ....44...21 ...4554.2 .444k422 45542243 4522k43 .44433 ..33").outlined()


def die(pips):
    face = block(0, 0, 9, 9, "W").where(lambda x, y: x % 8 or y % 8).lit()
    for x, y in pips:
        face[2 + 2 * x, 2 + 2 * y] = "R"
    return face.outlined()


def moon(x, y, radius):
    disc = oval(x, y, radius, radius, "8") + oval(x - 1, y - 1, radius - 1.2, radius - 1.2, "9")
    craters = oval(x - 5, y - 4, 3, 2.5, "8") + oval(x + 5, y - 1, 2, 2, "8") + oval(x, y + 6, 2.5, 2, "8")
    return oval(x, y, radius + 3, radius + 3, "n").where(lambda px, py: (px + py) % 2) + disc + craters


def raft(sail):
    """The middle of the deck is at the origin."""
    logs = Pixels()
    for row in range(2):
        logs.update(grid("5" + "4" * 30 + "8 " + "3" * 31 + "7 " + "2" * 31 + "6", -16 + row, row * 3 - 1))
    logs = logs + grid("8 7 7 8 7 7", -10, -1) + grid("8 7 7 8 7 7", 10, -1)
    canvas = oval(5, -19, 11, 10, sail).where(lambda x, _: x > 5)
    canvas = canvas + canvas.where(lambda _, y: y // 3 % 2).swapped(sail, "9")
    wake = grid("CC.WW..........................WW.C ..CCWWCCWWWCC.CCWWWCCWWCC.CWWWCC", -19, 4)
    return (block(4, -31, 2, 31, "3") + rounded(canvas) + logs).outlined() + wake


def picture_frame():
    rings = {0: "1", 1: "4", 2: "2"}
    frame = Pixels({(x, y): rings[depth] for x in range(SIZE) for y in range(SIZE)
                    if (depth := min(x, y, SIZE - 1 - x, SIZE - 1 - y)) in rings})
    for x in (1, SIZE - 4):
        for y in (1, SIZE - 4):
            frame.update(grid("lyY yyY YYO", x, y))
    return frame
