"""Where things lie, in the game's map coordinates."""

import numpy as np

from ..render.noise import clouds
from ..render.raster import shifted

# The game centres the map on x = 32 and hangs it from y = 0.
WIDTH, HEIGHT = 2112, 1600
LEFT = 32 - WIDTH // 2

GRID_ORIGIN = (-256, 680)
HARBOR_CELL = (20, 8)
BUILDABLE_CELLS = sorted(
    {(row, column) for row in range(6, 19) for column in range(2, 8)} - {(6, 5), (13, 7), (18, 4)}
    | {(4, 3), (5, 2), (5, 3), (5, 6), (7, 1), (8, 1), (8, 8), (9, 1), (9, 8), (10, 8), (13, 1)}
    | {(14, 1), (15, 0), (15, 1), (16, 1), (16, 8), (17, 1), (19, 2), (19, 5), (19, 6), (20, 6)}
)

# fmt: off
# Where the game stands its own trees and rocks.
SCENERY_FEET = (
    (-160, 1002), (-252, 960), (-295, 941), (-230, 865), (-275, 801), (-172, 742), (-136, 724), (-62, 696), (180, 716),
    (212, 738), (250, 753), (270, 766), (305, 781), (338, 796), (330, 858), (305, 919), (14, 992), (48, 1011),
)
SHORES = (
    [(-350, 690), (-250, 615), (-90, 570), (100, 560), (270, 590), (390, 650), (470, 730), (475, 810), (425, 860),
     (415, 915), (365, 960), (325, 995), (280, 1020), (235, 1046), (180, 1074), (120, 1084), (60, 1066), (0, 1058),
     (-50, 1090), (-130, 1112), (-215, 1085), (-280, 1035), (-370, 1015), (-440, 965), (-400, 905), (-350, 860),
     (-375, 810), (-410, 760)],
    [(-660, 1150), (-600, 1118), (-530, 1128), (-500, 1165), (-560, 1192), (-630, 1188)],
    [(560, 1310), (620, 1280), (700, 1295), (715, 1335), (650, 1358), (590, 1345)],
    [(-720, 620), (-660, 580), (-590, 595), (-570, 640), (-630, 672), (-700, 662)],
)
MEADOWS = (
    [(-335, 720), (-240, 640), (-80, 590), (100, 580), (270, 610), (420, 720), (420, 810), (375, 860), (355, 915),
     (305, 955), (250, 975), (205, 1000), (160, 1022), (105, 1026), (50, 1026), (5, 1004), (0, 962), (-30, 985),
     (-70, 1012), (-150, 1016), (-215, 984), (-290, 972), (-340, 940), (-305, 890), (-300, 845), (-335, 790)],
    [(-625, 1148), (-590, 1133), (-550, 1142), (-560, 1160), (-600, 1164)],
)
POND = [(18, 738), (40, 716), (90, 716), (112, 738), (90, 760), (78, 778), (52, 778), (40, 758)]
# Outlines at the foot of each terrace, lowest first: (outline, height of its foot, height of its wall).
TERRACES = (
    ([(-385, 745), (-310, 765), (-245, 740), (-195, 700), (-120, 682), (-50, 668), (0, 690), (35, 722), (95, 722),
      (130, 692), (200, 686), (275, 722), (355, 760), (405, 812), (465, 832), (520, 790), (495, 715), (400, 645),
      (270, 585), (100, 555), (-90, 565), (-255, 610), (-365, 680)], 0, 36),
    ([(-250, 665), (-170, 655), (-90, 632), (-20, 640), (60, 655), (150, 645), (230, 655), (300, 650), (260, 605),
      (100, 570), (-80, 580), (-210, 618)], 36, 30),
    ([(-130, 603), (-60, 612), (10, 608), (30, 590), (-20, 575), (-90, 583)], 66, 26),
    ([(-700, 625), (-655, 645), (-605, 630), (-610, 600), (-665, 595)], 0, 30),
)
# fmt: on
WATERFALL_X = 64

# Ground is seen at a slant, so a band of even width is narrower from top to bottom.
FORESHORTENING = 1.7


def cell_centre(row, column):
    return GRID_ORIGIN[0] + 64 * column + 32 * (row % 2), GRID_ORIGIN[1] + 16 * row


def _rounded(outline):
    points = np.array(outline, float)
    for _ in range(2):
        ahead = np.roll(points, -1, 0)
        points = np.stack([0.75 * points + 0.25 * ahead, 0.25 * points + 0.75 * ahead], 1).reshape(-1, 2)
    return points


def _depth_inside(outline, x, y):
    """Distance to the outline: positive inside, negative outside."""
    points = (_rounded(outline) * (1, FORESHORTENING)).astype(np.float32)
    y = y * FORESHORTENING
    nearest, inside = np.full(x.shape, np.inf, np.float32), np.zeros(x.shape, bool)
    for (ax, ay), (bx, by) in zip(points, np.roll(points, -1, 0)):
        dx, dy = bx - ax, by - ay
        share = np.clip(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        nearest = np.minimum(nearest, (x - ax - share * dx) ** 2 + (y - ay - share * dy) ** 2)
        inside ^= ((ay > y) != (by > y)) & ((x - ax) * abs(dy) < (y - ay) * dx * np.sign(dy))
    return np.sqrt(nearest) * np.where(inside, 1, -1)


class Survey:
    """For every pixel of the map: its coordinates, and how deep it lies inside each kind of ground."""

    REACH = 260

    def __init__(self):
        self.y, self.x = np.indices((HEIGHT, WIDTH), np.float32)
        self.x += LEFT
        self._noises = {}
        self.shore = self._depth(SHORES) + self.noise(60, 1) * 26
        self.lawn = self._lawn()
        self.meadow = self._depth(MEADOWS) + self.noise(26, 2) * 20 + self.noise(4, 3) * 7
        self.meadow = np.where(self.lawn > 0, np.maximum(self.meadow, 4), self.meadow)
        self.pond = self._depth([POND]) + self.noise(14, 4) * 8
        crags = self.noise(22, 5) * 26
        self.terraces = [(self._depth([outline]) + crags, foot, wall) for outline, foot, wall in TERRACES]
        self.shore = np.maximum(self.shore, self.terraces[0][0] - 2)
        self.top = self._tops()

    def noise(self, size, seed):
        """Patches of about the given width, in -0.5..0.5."""
        if (size, seed) not in self._noises:
            self._noises[size, seed] = clouds(self.x / size, self.y * FORESHORTENING / size, seed) - 0.5
        return self._noises[size, seed]

    def _depth(self, outlines):
        result = np.full(self.x.shape, -self.REACH, np.float32)
        for outline in outlines:
            left, top = np.maximum(np.min(outline, 0) - (LEFT + self.REACH, self.REACH), 0)
            right, bottom = np.max(outline, 0) + (self.REACH - LEFT, self.REACH)
            near = np.s_[top:bottom, left:right]
            result[near] = np.maximum(result[near], _depth_inside(outline, self.x[near], self.y[near]))
        return result

    def _lawn(self):
        """0 off the buildable cells; on them 1 or 2, like a chessboard."""
        lawn = np.zeros(self.x.shape, np.uint8)
        down, right = np.indices((32, 64)) + 0.5
        diamond = abs(right - 32) / 2 + abs(down - 16) <= 16
        for row, column in BUILDABLE_CELLS:
            x, y = cell_centre(row, column)
            lawn[y - 16 : y + 16, x - 32 - LEFT : x + 32 - LEFT][diamond] = 1 + row % 2
        return lawn

    def _tops(self):
        """How far inside a terrace's visible top a pixel lies; negative on walls, and NaN on low ground."""
        top = np.full(self.x.shape, np.nan, np.float32)
        for depth, foot, wall in self.terraces:
            for height in range(foot, foot + wall):
                top[shifted(depth > 0, 0, -height)] = -1
            lifted = shifted(depth, 0, -foot - wall, -1)
            top = np.where(lifted > 0, lifted, top)
        return top

    def at(self, plane, x, y):
        return plane[int(y), int(x) - LEFT]
