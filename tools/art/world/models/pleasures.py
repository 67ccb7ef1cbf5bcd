"""Where pirates eat, drink and idle."""

from math import sin, tau

import numpy as np

from common.palette import WOOD

from .. import materials as made
from .. import stamps
from ..render.noise import speckle
from . import parts
from .flora import fern, frond

CAMPFIRE_FRAMES = 6


def tavern(m):
    parts.yard(m, made.PAVING)
    m.box((-11, 9), (-10, 8), (0, 16), made.MASONRY)
    half_timbered = made.PLASTER.but(tone=4.7).mixed(lambda u, v: (u % 7.4 < 1) | (v < 1.5), made.DARK_TIMBER)
    m.box((-12, 11), (-11, 10), (16, 28), half_timbered)
    parts.gable_roof(m, (-12, 11), (-11, 10), 28, 14, made.RED_TILES.but(tone=3.3), half_timbered, ridge="y")
    parts.chimney(m, 6, -7, (30, 43))
    for x in (-6, 5):
        m.stamp(stamps.WINDOW, (x, 10, 19), "left")
    m.stamp(stamps.PORTHOLE, (-0.5, 10, 31), "left")
    m.stamp(stamps.DOOR, (-5, 8, 0), "left")
    m.stamp(stamps.WINDOW, (4, 8, 4), "left")
    m.stamp(stamps.WINDOW, (11, 0, 17), "right")
    m.tube([(-12, 9, 27), (-12, 15.5, 27)], 0.5, made.IRON)
    m.stamp(stamps.MUG_SIGN, (-11, 14.5, 17))
    for y, z in ((-8, 3), (-2, 3), (-5, 8)):
        with m.at(8, y, z, roll=90):
            parts.barrel(m, 0, 0, top=made.PALE_TIMBER.but(tone=5.4))
    parts.barrel(m, 12, 11)
    m.stamp(stamps.MUG, (12, 11, 7))


def _flame(phase):
    """Three tongues that lick in turn, hottest in the core."""
    height, across = np.mgrid[19:-1:-1, -6:7]
    heat = np.full(height.shape, -1.0)
    for middle, tall, width, lag in ((0, 17, 4.4, 0), (-3, 10, 2.8, 2.1), (3, 11, 2.8, 4.2)):
        share = height / (tall + 2.4 * sin(phase + lag))
        sway = middle + 1.7 * share * np.sin(height * 0.45 - phase - lag)
        heat = np.maximum(heat, 1 - share**1.5 - (abs(across - sway) / width) ** 1.6)
    letters = np.array(list(".ryYZ"))[np.digitize(heat, (0, 0.22, 0.48, 0.74))]
    return stamps.art(" ".join("".join(row) for row in letters))


def campfire(m, frame=0):
    parts.yard(m, made.SAND_FLOOR)
    m.disc((0, 0, 0.1), 6, made.RED_PAINT.but(tone=1.2, texture=made.fibres, flat=True))
    for x, y in parts.ring(10, 7):
        m.ball((x, y, 0.8), 2.2, made.ROCK.but(tone=3.7), rough=0.15)
    for x, y in parts.ring(5, 4.5, 0.2):
        m.tube([(x, y, 0.5), (x / 5, y / 5, 5)], 0.9, made.DARK_TIMBER)
    m.tube([(-13, -6, 2), (-13, 8, 2)], 2.3, made.BARK, made.PALE_TIMBER)
    m.tube([(-6, -13, 2), (9, -13, 2)], 2.3, made.BARK, made.PALE_TIMBER.but(tone=6))
    for side in (-1, 1):
        m.tube([(7 * side, -7 * side, 0), (7 * side, -7 * side, 23)], 0.6, made.TIMBER)
    m.rope((-9, 9, 21), (9, -9, 21), WOOD[0])
    m.stamp(stamps.ROAST_FISH, (2, 2, 20))
    m.stamp(_flame(tau * frame / CAMPFIRE_FRAMES), (2, 2, 2), outlined=False)
    for spark, x in enumerate((-3, 1, 4)):
        rise = (frame + spark * 2) % CAMPFIRE_FRAMES
        m.stamp(stamps.art("ZYYyxr"[rise]), (x + sin(rise), 0, 22 + rise * 2.5), outlined=False)
    m.lathe((12, 6, 0), [(2.6, 0), (2.4, 3.5)], made.BARK, made.PALE_TIMBER)
    m.stamp(stamps.MUG, (12, 6, 3.5))
    m.stamp(stamps.BOTTLE, (3, 14, 0))


def coconut_bar(m):
    parts.yard(m, made.SAND_FLOOR)
    hatch = made.BARK.but(tone=2.8).mixed(lambda u, v: (abs(u - 55) < 11) & (abs(v - 15) < 6.5), made.HOLLOW)
    m.lathe((-2, -2, 0), [(8, 0), (11.4, 5), (13, 11), (13.2, 17), (12, 23), (9.6, 28)], hatch, made.BONE.but(tone=5))
    m.disc((-2, -2, 28.1), 7.4, made.PINK_PAINT.but(texture=made.ripples, tone=2.6, contrast=0.5))
    m.lathe((-2, -2, 6), [(15.6, 0), (15.6, 1.4), (11, 1.5)], made.TEAL_PAINT, arc=(24, 120))
    m.lathe((-2, -2, 0), [(14.4, 0), (14.4, 6)], made.BAMBOO, arc=(26, 118))
    m.lathe((-2, -2, 19), [(14.8, 0), (14.6, 1.6), (11.8, 4)], made.BRASS.striped(made.RED_PAINT, 3), arc=(20, 124))
    m.tube(
        [(0, -4, 26), (3, -7, 44), (4.5, -8.5, 46), (9, -13, 46)],
        1.2,
        made.WHITE_PAINT.striped(made.RED_PAINT, 3, True),
    )
    with m.at(-5, 1, 27, turn=45, pitch=24):
        m.tube([(0, 0, 0), (0, 0, 17)], 0.4, made.PALE_TIMBER)
        m.lathe((0, 0, 12), [(8, 0), (4.5, 2.6), (0.2, 4.2)], made.TEAL_PAINT.striped(made.BRASS, 4.8))
    m.tube([(6, -3, 29), (6.8, -2.2, 29)], 3.6, made.FROND, made.FROND.but(tone=5))
    m.stamp(stamps.COCKTAIL, (6, 10, 7.5))
    m.stamp(stamps.MUG, (-1, 12, 7.5))
    parts.stool(m, 12, 12)
    parts.stool(m, 0, 16.5)
    parts.torch(m, 14, -9, 14)


def diner(m):
    parts.yard(m, made.PAVING)
    parts.framed_walls(m, (-13, 10), (-11, 4), (0, 19), made.PLASTER, made.BLUE_PAINT)
    parts.hip_roof(m, (-14.5, 11.5), (-12.5, 5.5), 19, 7, made.TEAL_SHINGLES)
    parts.awning(m, (-13, 10), (4, 9), 18, 15, made.RED_PAINT.striped(made.WHITE_PAINT, 3))
    m.stamp(stamps.BLUE_DOOR, (-8, 4, 0), "left")
    m.stamp(stamps.WINDOW, (1, 4, 3), "left")
    m.stamp(stamps.SHUTTERED_WINDOW, (10, -3, 7), "right")
    with m.at(-2, -3, 35, turn=-35):
        scales = made.RED_PAINT.but(texture=made.courses(3, 3), tone=3.5)
        m.ball((-1, 0, 0), (9.5, 3.4, 6), scales)
        m.ball((-2, 1.2, -2), (7, 2.8, 3.6), made.BONE)
        m.face([(7, 0, 0), (14, 0, -6), (12, 0, 0)], made.BRASS)
        m.face([(7, 0, 0), (14, 0, 6), (12, 0, 0)], made.BRASS)
        m.face([(-5, 0, 4), (5, 0, 4), (3, 0, 9), (-2, 0, 9)], made.BRASS.but(texture=made.canes))
        m.stamp(stamps.art(".WW. WWkk WWkk .WW."), (-6, 3.2, 0.5), outlined=False)
        for x in (-4, 3):
            parts.post(m, x, 0, -4, made.IRON, bottom=-10)
    checked = made.WHITE_PAINT.mixed(lambda u, v: (u // 2 + v // 2) % 2, made.BLUE_PAINT)
    parts.post(m, 9, 11, 4, width=2)
    m.box((5.5, 12.5), (8, 14), (3.5, 5.5), checked)
    m.stamp(stamps.PLATE, (10, 12, 5.5))
    parts.stool(m, 1, 14)
    parts.stool(m, 15, 3)


def dance_deck(m):
    paints = (made.PINK_PAINT, made.BRASS, made.BLUE_PAINT.but(tone=4), made.VIOLET_PAINT)
    lit = [paint.but(contrast=0.3) for paint in paints]
    floor = lit[0].mixed(lambda u, v: (u // 4 + 2 * (v // 4)) % 4, *lit[1:])
    m.box((-14, 14), (-14, 14), (0, 4), made.STAVES, made.DECK)
    m.box((-8, 12), (-8, 12), (4, 4.4), floor)
    m.box((-5, 5), (14, 16.5), (0, 2), made.DECK)
    for index, angle in enumerate(np.radians(np.linspace(-72, 72, 7))):
        reach = np.array([np.sin(angle) * 0.62, -np.sin(angle) * 0.62, np.cos(angle)])
        rib = [(-9, -9, 5) + reach * length + 0.004 * length**2 for length in (0, 10, 17, 20, 21.5)]
        m.tube(rib, [0.8, 2, 3, 2.4, 0.8], made.PINK_PAINT if index % 2 else made.VIOLET_PAINT.but(tone=3))
    poles = ((-13, 13), (13, -13))
    for x, y in poles:
        m.tube([(x, y, 4), (x, y, 29)], 0.8, made.BAMBOO)
        m.stamp(stamps.TORCH_FLAME, (x, y, 29), outlined=False)
        parts.bunting(m, (x, y, 27), (-11, -11, 44), 3, 4)
    m.tube([(-12, -12, 4), (-12, -12, 45), (-9, -9, 50), (-3, -3, 53)], 0.8, made.TIMBER)
    m.rope((-3, -3, 53), (-3, -3, 44), WOOD[4])
    mirrors = made.Material(made.BLUES + made.WHITE_PAINT.ramp[-1:], 5.4, lambda u, v: speckle(u / 2, v / 2) * 3 - 1.5)
    m.ball((-3, -3, 42), 4.2, mirrors)
    m.stamp(stamps.SPARKLE, (4, -2, 47), outlined=False)
    for x, y in ((-11, 7), (8, -11)):
        m.lathe((x, y, 4), [(1.8, 0), (2.8, 5), (2.6, 7)], made.RED_PAINT.but(texture=made.staves), made.BONE)
    m.stamp(stamps.NOTE, (3, 10, 20))
    m.stamp(stamps.recoloured(stamps.NOTE, "ZY", "qp"), (12, 3, 23))


def hot_spring(m):
    parts.yard(m, made.PAVING)
    m.box((-15, -14), (-8, 11), (0, 16), made.BAMBOO.but(tone=4.4))
    m.box((-8, 12), (-15, -14), (0, 16), made.BAMBOO)
    m.ball((-9, -9, 8), (7.5, 7.5, 19), made.ROCK, rough=0.18)
    m.ball((-2, -11, 3), (5, 4, 10), made.ROCK, rough=0.2)
    m.ball((-11, -1, 3), (4, 5, 8), made.ROCK, rough=0.2)
    for heading in range(0, 360, 60):
        frond(m, np.array([-9, -9, 27]), heading + 15, 9, 1.1, 2)
    m.disc((2, 2, 2.5), 12, made.WATER.but(tone=4.5))
    for index, (x, y) in enumerate(parts.ring(15, 12.4)):
        m.ball((x + 1.5, y + 1.5, 1.2), 2.7 + index % 3 * 0.3, made.CARVED_STONE, rough=0.16)
    m.tube([(-6, -6, 19), (-1, -1, 19)], 1.3, made.FROND, made.HOLLOW)
    m.tube([(-1, -1, 18.5), (0, 0, 15), (0.3, 0.3, 2)], 1, made.WATER.but(tone=5.3, texture=made.fibres))
    m.stamp(stamps.art(".W...W. WqW.WqW .qWWWq."), (2, 2, 2.5), outlined=False)
    m.stamp(stamps.DUCK, (10, 4, 2.5))
    m.box((4, 9), (-15.4, -13.4), (8, 16.4), made.PINK_PAINT.striped(made.WHITE_PAINT, 2, level=True))
    m.box((-15.4, -13.4), (2, 7), (9, 16.4), made.BLUE_PAINT.striped(made.WHITE_PAINT, 2, level=True))
    for x, y, z in ((-2, 9, 5), (8, -4, 6), (6, 0, 20), (-5, 4, 19)):
        m.stamp(stamps.STEAM, (x, y, z), outlined=False)
    parts.torch(m, -13, 13, 17)


def _surfboard(m, x, y, height, paint, stripe, lean):
    shares = np.linspace(0, 1, 12)
    widths = 2.5 * np.sin(np.pi * (0.2 + 0.79 * shares)) ** 0.7
    with m.at(x, y, 0, turn=-35, roll=lean):
        for scale, depth, material in ((1, 0, paint), (0.3, 0.2, stripe)):
            m.sheet(
                [[(-w * scale, depth, t * height), (w * scale, depth, t * height)] for t, w in zip(shares, widths)],
                material,
            )


def surf_shack(m):
    parts.yard(m, made.SAND_FLOOR)
    painted = made.BLUE_PAINT.but(texture=made.boards, tone=4.3)
    parts.framed_walls(m, (-9, 8), (-10, 5), (0, 20), painted, made.WHITE_PAINT)
    parts.hip_roof(m, (-12, 11), (-13, 8), 19, 6, made.THATCH, inset=6)
    m.face([(-6, 5.1, 7), (5, 5.1, 7), (5, 5.1, 15), (-6, 5.1, 15)], made.HOLLOW)
    m.box((-7, 6), (5, 8), (6, 7.2), made.PALE_TIMBER)
    m.stamp(stamps.COCKTAIL, (1, 7, 7.2))
    wave = stamps.art("""
        .......WWWWW........  .....WWqqWWWWW......  ....WqppppqWWWW.....  ...Wpooooop.WqWW....  ..Wpoonnnm...W.W....
        ..qoonnnm...........  .Wponnnmm...........  .poonnnmm.......WW..  .ponnonnmm.....WqpW.  poonnnoonmmm..mnoo..
        oonnnnnnoonnnnnoonnW  nnnmmnnnnnnnnnnnnmmm""")
    m.stamp(wave, (1, -1, 25))
    _surfboard(m, -12, 12, 25, made.RED_PAINT, made.WHITE_PAINT, -5)
    _surfboard(m, 12, 7, 22, made.BRASS, made.TEAL_PAINT, 4)
    _surfboard(m, 14, -3, 26, made.PINK_PAINT, made.WHITE_PAINT, 8)
    m.ball((3, 14, 2.2), 2.3, made.WHITE_PAINT.striped(made.RED_PAINT, 2.8))
    m.stamp(stamps.STARFISH, (12, 15, 0), outlined=False)
    fern(m, 11, -12, 5)


PLEASURES = {
    "buildingTavern": tavern,
    "buildingCampfire": campfire,
    "buildingCoco": coconut_bar,
    "buildingDiner": diner,
    "buildingDisco": dance_deck,
    "buildingSpa": hot_spring,
    "buildingSurf": surf_shack,
}
