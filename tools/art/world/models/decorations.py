"""What the player plants and puts up between the buildings."""

import numpy as np

from common.palette import SEA

from .. import materials as made
from .. import stamps
from . import parts
from .flora import blossoms, bush, palm


def monkey_tree(m):
    m.tube([(-4, 4, 0), (-4, 4, 4), (-5, 5, 15), (-3, 3, 27), (-2, 2, 36)], [3.8, 2.6, 2.2, 2, 1.4], made.BARK)
    m.tube([(-4, 4, 20), (2, -1, 28), (10, -7, 30), (13, -10, 34)], [1.5, 1.2, 1, 0.6], made.BARK)
    leaves = made.LEAVES.but(tone=3.6)
    for x, y, z, radius in ((-4, 0, 43, 10), (-7, 9, 36, 7), (5, -7, 43, 7), (11, -10, 37, 4.5)):
        bush(m, x, y, z, radius, leaves)
    blossoms(m, np.array([-4, 2, 42]), 11, 6, (stamps.art(".Y yY zy"),))
    m.stamp(stamps.MONKEY, (8, -4, 15))
    m.stamp(stamps.art("..Z.. .YZY. Yy.yY"), (9, 3, 0))
    parts.tufts(m, (1, 8), (-7, 10))


def shark_statue(m):
    m.box((-10, 10), (-10, 10), (0, 3), made.MASONRY, made.CARVED_STONE)
    m.box((-7, 7), (-7, 7), (3, 9), made.MASONRY, made.CARVED_STONE)
    m.stamp(stamps.art("YYYYYy YzzzYy Yyyyyz"), (0, 7, 4.5), "left")
    hide = made.Material((made.GREYS[0], SEA[0], *made.GREYS[2:]), 3, made.plain)
    with m.at(0, 0, 9, turn=-45):
        spine = [(9, 0, 5), (6, 0, 5), (2.5, 0, 8), (0, 0, 14), (-1.5, 0, 21), (-4, 0, 28), (-7, 0, 33), (-9.5, 0, 36)]
        girth = np.array([1, 1.7, 2.8, 4, 4.8, 4.6, 3.2, 0.6])
        m.tube(spine, girth, hide)
        m.tube(np.add(spine, (-1.4, 1.2, -0.4))[2:-1], girth[2:-1] * 0.76, made.WHITE_PAINT)
        m.face([(2, 0, 17), (10, 0, 25), (0, 0, 27)], hide)
        m.face([(-2, 4, 22), (-1, 5, 17), (-9, 6, 14)], hide)
        m.face([(7, 0, 5), (10, 0, 4), (13, 0, 15)], hide)
        m.face([(7, 0, 6), (9, 0, 3), (15, 0, 1)], hide)
        m.stamp(stamps.art("W...... QWQW... QQQQWQ. .WQWQQW ...W.W."), (-6, 5, 28), outlined=False)
        m.stamp(stamps.art("Wk kk"), (-3.5, 4.5, 34), outlined=False)
        m.stamp(stamps.art("s.s.s s.s.s s.s.s"), (-0.5, 5.5, 26), outlined=False)
        m.ball((2, 0, 1), (5.5, 4.5, 4), made.TEAL_PAINT.but(texture=made.leafy), rough=0.1)
    parts.tufts(m, (12, 4), (-4, 12))


def fountain(m):
    stone = made.PLASTER
    m.lathe(
        (0, 0, 0), [(15, 0), (15, 5)], stone.but(texture=made.courses(6, 5), tone=4), made.BONE, sides=8, arc=(22, 382)
    )
    m.disc((0, 0, 5.1), 11.6, made.WATER)
    m.lathe((0, 0, 5), [(3.6, 0), (2, 3), (2, 8), (6.5, 11), (7.6, 13)], stone, made.BONE)
    m.disc((0, 0, 18.1), 6.2, made.WATER)
    m.lathe((0, 0, 18), [(1.6, 0), (1.3, 6), (3.8, 8.5)], stone, made.WATER)
    leaping_fish = "...Y.Y... ...YYYy.. ..ZkYYy.. ..ZYYYyz. .YZYYyyz. ..ZYyyz.. ...Yyz... ...Yyz... ..YYyyz.. .YY...yz."
    m.stamp(stamps.art(leaping_fish), (0, 0, 26))
    spray = "..qW...Wq.. .W..W.W..W. q....W....q .....q..... p....W....p ........... q.........q"
    m.stamp(stamps.art(spray), (0, 0, 34), outlined=False)
    for x, y in ((-3, 7.5), (7.5, -3), (3, 7.5), (7.5, 3)):
        m.rope((x, y, 18), (x * 1.12, y * 1.12, 5), SEA[5])
        m.stamp(stamps.art("W.W .W."), (x * 1.12, y * 1.12, 5), outlined=False)
    m.stamp(stamps.art("Y...... .....Z."), (7, 7, 5), outlined=False)


def totem(m):
    parts.yard(m, radius=12)
    faces = (
        (made.TIMBER, "11111.11111 1WWk1.1kWW1 .111.5.111. ....555.... "
                      ".RRRRRRRRR. .RWkWkWkWR. .RkkrrrkkR. ..RRrrrRR.."),
        (made.TEAL_PAINT, ".YYY...YYY. YYkYY.YYkYY .YYY.T.YYY. ....TTT.... .kkkkkkkkk. .kWWkWkWWk. ..kkkkkkk.."),
        (made.RED_PAINT, "kkk.....kkk .WWk...kWW. .WkW.Y.WkW. ....ZYy.... ...ZYYyz... ....Yyz.... .....z....."),
    )
    for level, (paint, face) in enumerate(faces):
        z = level * 12
        m.lathe((0, 0, z), [(4.4, 0), (5.2, 1.5), (5.2, 10.5), (4.4, 12)], paint, made.PALE_TIMBER)
        m.stamp(stamps.art(face), (3.8, 3.8, z + 2.5), outlined=False)
    with m.at(0, 0, 29, turn=-45):
        for side in (-1, 1):
            for drop, reach, paint in ((0, 16, made.WHITE_PAINT), (3, 13.5, made.BRASS), (6, 10.5, made.TEAL_PAINT)):
                m.tube(
                    [(side * 4, 0, 3 - drop), (side * reach * 0.7, 0, 4 - drop), (side * reach, 0, 7 - drop)],
                    [1.5, 1.6, 0.5],
                    paint,
                )
        for lean, paint in ((-4, made.FROND), (0, made.BRASS), (4, made.FROND)):
            m.tube([(lean / 3, 0, 7), (lean * 0.7, 0, 12), (lean, 0, 17 - abs(lean) / 2)], [1, 1.5, 0.3], paint)
    parts.torch(m, -6, 10, 8)
    parts.torch(m, 10, -6, 8)


def hay_dummy(m):
    parts.yard(m, radius=15)
    hay = made.BRASS.but(texture=made.fibres, tone=3.9)
    m.box((4, 11), (-12, -2), (0, 6), hay.mixed(lambda u, v: u % 5 > 4, made.DARK_TIMBER))
    parts.post(m, 0, 2, 12, width=1.6)
    with m.at(0, 2, 0, turn=-30):
        m.tube([(-11, 0, 23), (11, 0, 21)], 0.7, made.TIMBER)
        for side in (-1, 1):
            m.tube([(side * 2, 0, 22), (side * 8, 0, 22 - side * 0.7)], [1.6, 2.2], hay)
        m.lathe((0, 0, 8), [(4.8, 0), (3, 4)], hay)
        m.ball((0, 0, 18), (4.8, 3.8, 6.5), made.CANVAS.but(tone=3.7))
        m.ball((0, 0, 28), 3.7, made.CANVAS.but(texture=made.mottled))
        m.tube([(-10, 1.5, 19), (-10, 2.3, 19)], 3.6, made.IRON, made.BLUE_PAINT.but(texture=made.staves))
        m.tube([(10, 0, 19), (11, 0, 33)], [0.6, 0.9], made.PALE_TIMBER)
    m.stamp(stamps.art("..rrr.. .rWWWr. rWWrWWr rWrrrWr rWWrWWr .rWWWr. ..rrr.."), (2, 5.5, 15), outlined=False)
    m.stamp(stamps.art("1.1.kk .1..kk 1.1... ...... .1111."), (2.5, 5, 27), outlined=False)
    m.stamp(stamps.art("....sssss.... s..ssKWKKK..K ssssKKKKKKKKK .YYYYyyyyyyz."), (2, 4, 32))
    m.stamp(stamps.art("Y...Y.. ..Z...y"), (8, 9, 0), outlined=False)


def crocodile_pool(m):
    parts.yard(m)
    m.disc((0, 0, 0.5), 15.5, made.WATER.but(tone=3.8))
    for index, (x, y) in enumerate(parts.ring(17, 16)):
        m.ball((x, y, 0.4), 2.1 + index % 3 * 0.4, made.BROWN_ROCK, rough=0.18)
    crocodile = stamps.art("""
        hW...........................  hhhW.........................  .ghhhW..hh...................
        ..gghhhhYkh...e..e..e........  ...WgghhhhhgfhghhghhgeF.e....  ....QWggghhhhhhhhhhhhhghg.e..
        ...QQRRRgggghghgghgghgghhhhg.  W.WRWRWrggggggggggggggggggghh  hhhhhhhgggiiggiiiiiggiiff.ggg
        .iiiiiiiiiffhgffffffhgf...fg.  ...........hhg.....hhg.......""")
    m.stamp(crocodile, (4, 4, 2))
    for x, y in ((-13, 3), (-11, -8), (6, -13)):
        m.stamp(stamps.REEDS, (x, y, 1))
    parts.post(m, -6, -13, 14)
    m.box((-11, -1), (-12.6, -12), (11, 19), made.PLANKS.but(tone=3))
    m.stamp(stamps.SKULL, (-6, -12, 12.5), "left")
    m.stamp(stamps.art("..I.. hhWh. .ggh."), (10, 8, 0.6), outlined=False)


def flowered_bush(m):
    for x, y, radius, count, kinds in ((-2, -3, 11, 13, (0, 1)), (8, 2, 6.5, 5, (3,)), (-3, 9, 6.5, 5, (2, 1))):
        bush(m, x, y, radius * 0.5, radius)
        blossoms(m, np.array([x, y, radius * 0.6]), radius, count, [stamps.BLOSSOMS[kind] for kind in kinds])
    m.stamp(stamps.art("oo.oo opkpo .n.n."), (6, -7, 24), outlined=False)
    parts.tufts(m, (8, 11))


def menhirs(m):
    parts.yard(m, made.MOSS.but(flat=True), 17)
    for x in (-9, 3):
        m.ball((x, -7, 9), (3.8, 3.6, 17), made.ROCK.but(tone=3.6), rough=0.13)
    m.ball((-3, -7, 26), (12, 4.6, 3.4), made.ROCK.but(tone=3.6), rough=0.13)
    m.ball((-6, -7, 28.2), (5, 3, 1.8), made.MOSS, rough=0.2)
    m.ball((-8, 10, 4), (3.6, 3.6, 12), made.ROCK, rough=0.15)
    m.ball((12, -3, 3), (3.4, 3.4, 11), made.ROCK, rough=0.15)
    m.ball((6, 8, 1), (4, 4, 3), made.ROCK, rough=0.15)
    m.stamp(stamps.SPIRAL, (-6, 13, 6), outlined=False)
    m.stamp(stamps.RUNE, (5, -4, 12), outlined=False)
    m.stamp(stamps.RUNE[::-1], (14, 0, 5), outlined=False)
    m.stamp(stamps.MUSHROOM, (1, 14, 0))
    parts.tufts(m, (12, 6), (-3, 1))


def three_palms(m):
    parts.yard(m, made.SAND_FLOOR, 14)
    palm(m, -3, -3, 43, lean=(0, -1), size=14)
    palm(m, -2, 4, 29, lean=(-3, 5), size=12, twist=25)
    palm(m, 5, -1, 23, lean=(5, -3), size=12, twist=10)
    for x, y in ((7, 7), (4, 9)):
        m.ball((x, y, 1), 1.5, made.DARK_TIMBER)


DECORATIONS = {
    "treeMonkey": monkey_tree,
    "sharkStone": shark_statue,
    "fountain": fountain,
    "totem": totem,
    "hayDummy": hay_dummy,
    "crocPool": crocodile_pool,
    "floweredBush": flowered_bush,
    "menhirs": menhirs,
    "threePalmTree": three_palms,
}
