"""The eight ships, from raft to galleon, as they are seen: bow towards the lower left."""

from dataclasses import dataclass
from math import cos, pi, sin, tau

import numpy as np

from common.palette import SAND

from .. import materials as made
from .. import stamps
from . import parts
from .rigging import SAILCLOTH, Wind, fore_and_aft_sail, gaff_sail, jib, mast, square_sail

FRAMES = 3
# Whole pixels, so that textures ride with the hull instead of shimmering.
BOB = (0, -1, 0)


@dataclass(frozen=True)
class Hull:
    length: float  # from the middle to either end
    beam: float  # from the keel to either side
    side: float  # height of the rail amidships
    paint: made.Material
    stripe: made.Material
    guns: int = 0

    def width(self, y):
        share = y / self.length
        return self.beam * (1 - max(share, 0) ** 2.6 - 0.3 * min(share, 0) ** 2)

    def rail(self, y):
        return self.side * (1 + 0.35 * (y / self.length) ** 2)

    def build(self, m):
        stations = np.linspace(-self.length, self.length, 21)

        def plank(sign, y, share):
            flare = 0.72 + 0.28 * sin(max(share, 0) * pi / 2)
            return sign * self.width(y) * flare, y * (0.88 + 0.12 * share), self.rail(y) * share

        for sign in (-1, 1):
            for material, shares in ((self.paint, (-0.1, 0.2, 0.4, 0.6)), (self.stripe, (0.6, 0.8, 1))):
                lifted = material.but(tone=material.tone + 0.6)
                m.sheet([[plank(sign, y, share) for y in stations] for share in shares], lifted)
            m.tube([plank(sign, y, 1) for y in stations], 0.6, made.PALE_TIMBER.but(tone=4.8))
        stern = [
            plank(-1, -self.length, 0), plank(1, -self.length, 0), plank(1, -self.length, 1), plank(-1, -self.length, 1)
        ]
        m.face(stern, self.paint)
        deck = [[(sign * self.width(y) * 0.94, y * 0.97, self.rail(y) - 2) for y in stations] for sign in (-1, 1)]
        m.sheet(deck, made.DECK.but(tone=4.6, contrast=0.6))
        for y in np.linspace(-0.55, 0.5, self.guns) * self.length:
            m.stamp(stamps.GUN_PORT, np.add(plank(1, y, 0.62), (0.3, 0, 0)), "right", outlined=False)

    def castle(self, m, front, height, paint, trim=made.BRASS):
        """A cabin from the stern to the given y."""
        back, z = -self.length - 1, self.side + height
        plan = [
            (-self.width(back), back), (self.width(back), back), (self.width(front), front), (-self.width(front), front)
        ]
        m.prism(plan, self.side - 1, z, paint.but(tone=paint.tone + 0.4), made.DECK)
        parts.railing(m, plan + plan[:1], z, 2, trim, gap=3)
        for y in np.arange(back + 2.5, front - 1, 4):
            m.stamp(stamps.STERN_WINDOW, (self.width(y), y, z - 5), "right", outlined=False)
        m.stamp(stamps.LANTERN, (self.width(back) - 1, back, z + 2))

    def bowsprit(self, m, reach):
        tip = (0, self.length + reach, self.rail(self.length) + reach * 0.45)
        m.tube([(0, self.length - 5, self.rail(self.length) - 1), tip], [0.9, 0.5], made.TIMBER)
        return tip


def _planked(paint):
    return paint.but(texture=made.boards)


def raft(m, wind):
    for index, x in enumerate(np.linspace(-8, 8, 6)):
        m.tube([(x, -12 - index % 2, 1.2), (x, 11 + index * 7 % 3, 1.2)], 1.8, made.BARK.but(tone=3.2), made.BONE)
    for y in (-8, 8):
        m.rope((-9, y, 3), (9, y, 3), SAND[2])
    mast(m, 0, 31, wind, 8, 3)
    patch = SAILCLOTH.mixed(
        lambda u, v: made.square(u - 6, v - 7, 3) + 2 * ((u > 15) & (v > 12)), made.BLUE_PAINT, made.RED_PAINT
    )
    square_sail(m, 0, (11, 27), 9, patch, wind)
    parts.barrel(m, 5, -9, 2)
    m.stamp(stamps.GULL, (4, 10, 3))
    m.tube([(7, -3, 5), (13, -11, 0)], [0.4, 1], made.PALE_TIMBER)


def dinghy(m, wind):
    Hull(16, 6.5, 6, _planked(made.BLUE_PAINT), made.WHITE_PAINT).build(m)
    for y in (-9, -2):
        m.box((-5.5, 5.5), (y, y + 2), (4, 5.5), made.TIMBER)
    mast(m, 6, 38, wind, 5.5, 6)
    cloth = SAILCLOTH.mixed(lambda u, v: abs(v - 9) < 2, made.BLUE_PAINT)
    fore_and_aft_sail(m, [(0, 5, 12), (0, -15, 12), (0, 4.8, 37), (0, 5, 37)], cloth, wind)
    m.tube([(0, 6, 11.5), (0, -16, 11.5)], 0.55, made.TIMBER)
    m.stamp(stamps.LIFEBUOY, (6.5, -6, 1), "right")


def cutter(m, wind):
    hull = Hull(19, 7, 7, made.PLANKS, made.TEAL_PAINT)
    hull.build(m)
    mast(m, 4, 46, wind, 7, 7, made.BRASS)
    tanned = made.RED_PAINT.but(texture=made.seams, tone=3.2)
    gaff_sail(m, 4, (14, 37), 22, tanned, wind)
    jib(m, hull.bowsprit(m, 8), (0, 4, 42), SAILCLOTH, wind)
    parts.crate(m, 2, -12, 5, 4)


def sloop(m, wind):
    hull = Hull(22, 8, 8, _planked(made.TEAL_PAINT), made.BRASS, guns=3)
    hull.build(m)
    hull.castle(m, -14, 5, made.PLANKS, made.PALE_TIMBER)
    mast(m, 3, 52, wind, 8, 8, colours=True)
    gaff_sail(m, 3, (18, 38), 23, SAILCLOTH, wind)
    square_sail(m, 3, (34, 49), 10, SAILCLOTH.striped(made.TEAL_PAINT, 4), wind)
    jib(m, hull.bowsprit(m, 9), (0, 5, 35), SAILCLOTH, wind)


def schooner(m, wind):
    hull = Hull(26, 8, 8, _planked(made.WHITE_PAINT), made.BLUE_PAINT.but(tone=2.6), guns=4)
    hull.build(m)
    cloth = SAILCLOTH.mixed(lambda u, v: abs(v - 6) < 2, made.BLUE_PAINT)
    mast(m, -7, 54, wind, 8, 8, colours=True)
    mast(m, 11, 52, wind, 7, 8, made.BLUE_PAINT, nest=45)
    gaff_sail(m, -7, (15, 44), 21, cloth, wind)
    gaff_sail(m, 11, (15, 41), 15, cloth, wind)
    jib(m, hull.bowsprit(m, 11), (0, 11, 46), SAILCLOTH, wind)
    parts.barrel(m, 3, -20, 6)


def brig(m, wind):
    hull = Hull(27, 9, 10, made.PLANKS, made.RED_PAINT, guns=5)
    hull.build(m)
    hull.castle(m, -16, 7, made.PLANKS)
    striped = SAILCLOTH.striped(made.RED_PAINT.but(tone=3.1), 4)
    for y, height in ((-8, 57), (11, 52)):
        mast(m, y, height, wind, 9, 10, colours=y < 0)
        square_sail(m, y, (19, height - 18), 12, striped, wind)
        square_sail(m, y, (height - 16, height - 3), 9, SAILCLOTH, wind)
    jib(m, hull.bowsprit(m, 11), (0, 14, 38), SAILCLOTH, wind)


def frigate(m, wind):
    hull = Hull(31, 10, 11, _planked(made.BLUE_PAINT.but(tone=1.9)), made.BRASS, guns=7)
    hull.build(m)
    hull.castle(m, -18, 7, _planked(made.BLUE_PAINT.but(tone=2.4)))
    for y, height, half in ((-20, 52, 9), (-2, 64, 13), (16, 56, 11)):
        mast(m, y, height, wind, hull.width(y), 12, made.BLUE_PAINT, colours=y == -2)
        low = 25 if y < -10 else 20
        middle = (low + height) / 2
        square_sail(
            m,
            y,
            (low, middle),
            half,
            SAILCLOTH,
            wind,
            stamps.recoloured(stamps.ANCHOR, "tuv", "lmm") if y > 10 else None,
        )
        square_sail(
            m,
            y,
            (middle + 2, height - 3),
            half - 2.5,
            SAILCLOTH.mixed(lambda u, v: abs(v - 7) < 2, made.BLUE_PAINT),
            wind,
        )
    jib(m, hull.bowsprit(m, 12), (0, 21, 34), SAILCLOTH, wind)


def galleon(m, wind):
    crimson = _planked(made.RED_PAINT.but(tone=2.3))
    hull = Hull(33, 12, 14, made.PLANKS.but(tone=2.7), made.RED_PAINT.but(tone=2.4), guns=7)
    hull.build(m)
    hull.castle(m, -14, 7, crimson)
    hull.castle(m, -24, 14, crimson)
    m.tube([(hull.width(y) * 0.96, y * 0.95, hull.rail(y) * 0.55) for y in np.linspace(-33, 33, 21)], 0.7, made.BRASS)
    m.tube([(0, 31, 8), (0, 35, 12), (0, 35.5, 16), (0, 38, 17)], [1, 2, 1.6, 1.2], made.BRASS)
    black = made.BLACK_PAINT.but(tone=3, texture=made.seams).mixed(lambda u, v: v < 2, made.BRASS)
    for y, height, half in ((-21, 58, 10), (-3, 67, 15), (17, 60, 13)):
        mast(m, y, height, wind, hull.width(y), 15, nest=height - 4 if y == -3 else None)
        low = 32 if y < -10 else 23
        middle = (low + height) / 2 + 1
        square_sail(m, y, (low, middle), half, black, wind, stamps.BIG_SKULL if y > 10 else None)
        square_sail(m, y, (middle + 2, height - 5), half - 3, made.RED_PAINT.but(texture=made.seams), wind)
    hull.bowsprit(m, 11)


# Each with the half length and half beam of its waterline.
SHIPS = (
    (raft, 13, 10), (dinghy, 15, 5.5), (cutter, 17, 6), (sloop, 20, 6.5),
    (schooner, 23, 6.5), (brig, 24, 7.5), (frigate, 28, 8), (galleon, 30, 9.5),
)  # fmt: skip


def _wash(m, length, beam, frame, sailing):
    """Foam that laps round the waterline, and streams astern when under way."""
    for index, angle in enumerate(np.linspace(0, tau, int(length * 2), endpoint=False)):
        spread = 2.2 + 0.9 * sin(index * 1.3 + tau * frame / FRAMES)
        m.disc(((beam + spread) * cos(angle), (length + spread) * sin(angle), 0.05), 0.3 + spread * 0.5, made.FOAM)
    if not sailing:
        return
    for step in np.arange(frame / FRAMES, 12):
        share = step / 12
        for sign in (-1, 1):
            x = sign * (2 + (beam + 7) * share**0.55)
            m.disc((x, length + 3 - share * (2 * length + 8), 0.06), 2.9 - 1.9 * share, made.FOAM, ragged=0.5)
        if step < 4:
            m.disc((3 * sin(step * 4), -length - 1 - step * 3, 0.06), 4 - step * 0.7, made.FOAM, ragged=0.5)


def ship(m, number, frame=0, sailing=False):
    build, length, beam = SHIPS[number]
    _wash(m, length, beam, frame, sailing)
    with m.at(z=BOB[frame]):
        build(m, Wind(belly=1.0 if sailing else 0.5, phase=tau * frame / FRAMES))
