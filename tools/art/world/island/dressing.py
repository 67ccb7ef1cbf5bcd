"""Jungle, rocks, flowers and landmarks, drawn onto the painted ground from back to front."""

import random

import numpy as np
from PIL import Image

from .. import materials as made
from .. import stamps
from ..models import flora, landmarks
from ..render import picture_of
from ..render.picture import with_outline
from .geography import HARBOR_CELL, LEFT, SCENERY_FEET, WATERFALL_X, cell_centre

FRAMING = {"size": (128, 128), "origin": (64, 100), "shadow_reach": 60}
PIER_FRAMING = {"size": (200, 160), "origin": (40, 40), "shadow_reach": 400}

LANDMARKS = (
    (landmarks.skull_rock, WATERFALL_X, 640),
    (landmarks.lookout, 462, 768),
    (landmarks.wreck, -545, 870),
    (landmarks.rowing_boat, -345, 988),
    (landmarks.rowing_boat, 92, 1058),
    (landmarks.treasure, 660, 1328),
    (flora.tall_palm, 625, 1312),
    (flora.tall_palm, -598, 1146),
    (flora.leaning_palm, -565, 1152),
    (flora.leaning_palm, -392, 958),
)
# (x, y, size); none lies on the ship's courses.
REEF = (
    (-450, 790, 9), (-478, 812, 5), (-610, 915, 7), (545, 822, 8), (572, 770, 5), (-455, 700, 6), (-745, 665, 7),
    (-545, 668, 5), (-690, 1195, 6), (-300, 1105, 6), (745, 1350, 6), (520, 1345, 4), (560, 560, 10), (598, 582, 5),
    (-330, 560, 7), (190, 1400, 7), (-20, 1135, 4),
)  # fmt: skip
BOULDERS = ((224, 890, 6), (-362, 800, 7), (398, 850, 6), (14, 728, 5), (116, 730, 5), (-232, 1040, 4), (-2, 972, 3))
FINS = ((-480, 1060), (640, 1130), (-700, 960))


def _shrub(m, radius, flowers):
    flora.bush(m, 0, 0, radius * 0.4, radius, made.LEAVES.but(tone=2.9))
    flora.blossoms(m, np.array([0, 0, radius * 0.5]), radius, flowers, stamps.BLOSSOMS[radius % 4 :][:1])


def _canopy(m, radius, tone):
    m.tube([(0, 0, 0), (0, 0, 4), (0, 0, 16)], [3, 2, 1.8], made.BARK)
    leaves = made.LEAVES.but(tone=tone)
    for x, y, z, share in ((-1, -1, 21, 1), (-4, 6, 15, 0.62), (6, -4, 14, 0.62)):
        flora.bush(m, x, y, z, radius * share, leaves)


def _prop(build, *arguments, framing=FRAMING):
    return picture_of(build, *arguments, **framing), framing["origin"]


def _stamp(art):
    return Image.fromarray(art), (art.shape[1] // 2, art.shape[0])


class _Planter:
    def __init__(self, survey):
        self.survey = survey
        self.random = random.Random(7)
        self.placed = []
        self.clearings = [(WATERFALL_X, 665, 62), (WATERFALL_X, 735, 62), (470, 780, 50), (250, 1015, 85)]
        self.clearings += [(x, y, 22) for x, y in SCENERY_FEET]

    def put(self, prop, x, y):
        self.placed.append((y, x, prop))

    def sow(self, props, tries, room, suits):
        """Tries chance places; one that suits and has room takes a chance prop."""
        taken = []
        for _ in range(tries):
            x, y = int(-760 + 1520 * self.random.random()), int(440 + 940 * self.random.random())
            if suits(x, y) and all(np.hypot(x - a, 1.6 * (y - b)) > gap for a, b, gap in self.clearings + taken):
                taken.append((x, y, room))
                self.put(props[int(self.random.random() * len(props))], x, y)

    def on_terrace(self, x, y):
        return self.survey.at(self.survey.top, x, y) > 9

    def on_low_ground(self, x, y):
        return np.isnan(self.survey.at(self.survey.top, x, y)) and self.survey.at(self.survey.pond, x, y) < -8

    def on_meadow(self, x, y, margin):
        """Clear of the building ground by the margin."""
        near = self.survey.lawn[y - margin : y + margin // 2 + 1, x - LEFT - margin : x - LEFT + margin + 1]
        return self.survey.at(self.survey.meadow, x, y) > 5 and self.on_low_ground(x, y) and not near.any()

    def on_beach(self, x, y):
        survey = self.survey
        return survey.at(survey.shore, x, y) > 12 and survey.at(survey.meadow, x, y) < -14 and self.on_low_ground(x, y)


def _grow(planter):
    palms = [
        _prop(flora.palm, 0, 0, height, (lean, -lean), 14, lean * 9) for height, lean in ((30, 3), (36, -3), (24, -2))
    ]
    trees = [_prop(_canopy, radius, tone) for radius, tone in ((11, 2.6), (12, 3.0), (10, 3.5), (13, 2.4))]
    shrubs = [_prop(_shrub, radius, flowers) for radius, flowers in ((5, 0), (7, 0), (8, 5), (6, 4), (5, 3))]
    ferns = [_prop(flora.fern, 0, 0, size) for size in (7, 9)]
    flowers = [_stamp(art) for art in (*stamps.BLOSSOMS, stamps.TUFT, stamps.TUFT, stamps.TUFT)]
    pebble = stamps.art(".vv. vuut .tt.")
    flotsam = [
        _stamp(art) for art in (stamps.STARFISH, stamps.SHELL, pebble, pebble, stamps.art("3...... .43443. ..22.22"))
    ]

    def in_grove(x, y):
        return planter.on_terrace(x, y) and planter.survey.at(planter.survey.noise(90, 7), x, y) > -0.1

    planter.sow(trees + trees + palms, 9000, 31, in_grove)
    planter.sow(shrubs + ferns, 5000, 30, planter.on_terrace)
    planter.sow(shrubs + ferns, 9000, 27, lambda x, y: planter.on_meadow(x, y, 30))
    planter.sow(flowers, 16000, 13, lambda x, y: planter.on_meadow(x, y, 6) or planter.on_terrace(x, y))
    planter.sow(flotsam, 4500, 26, planter.on_beach)


def scatter(picture, survey):
    planter = _Planter(survey)
    _grow(planter)
    for build, x, y in LANDMARKS:
        planter.put(_prop(build), x, y)
    for places, awash in ((REEF, True), (BOULDERS, False)):
        for variant, (x, y, size) in enumerate(places):
            planter.put(_prop(landmarks.boulders, size, variant, awash), x, y)
    for x, y in FINS:
        planter.put(_stamp(stamps.FIN), x, y)
    for x, y in ((26, 752), (103, 752), (84, 774)):
        planter.put(_stamp(with_outline(stamps.REEDS)), x, y)
    x, y = cell_centre(*HARBOR_CELL)
    planter.put(_prop(landmarks.pier, framing=PIER_FRAMING), x, y + landmarks.PIER_HEIGHT - 1)
    for y, x, (image, (foot_x, foot_y)) in sorted(planter.placed, key=lambda entry: entry[:2]):
        picture.alpha_composite(image, (x - LEFT - foot_x, y - foot_y))
