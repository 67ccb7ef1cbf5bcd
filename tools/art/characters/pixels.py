"""Pixel grids written as text, and the few operations that pose, light and outline them."""

import math

from PIL import Image

from common import palette

# One letter for each colour of a ramp, from shadow to light.
_LETTERS = {
    "Kk": palette.INK,
    "12345": palette.WOOD,
    "6789": palette.SAND,
    "FfGgh": palette.GRASS,
    "NnBbcC": palette.SEA,
    "ZzSsx": palette.STONE,
    "MRro": palette.RED,
    "OYyl": palette.GOLD,
    "DdEe": palette.SKIN,
    "UVv": palette.VIOLET,
    "Pp": palette.PINK,
    "Ttu": palette.TEAL,
    "W": palette.WHITE,
    "_": (palette.SHADOW,),
}
COLOURS = {letter: colour for letters, ramp in _LETTERS.items() for letter, colour in zip(letters, ramp)}

_SHADED = [letters for letters in _LETTERS if letters != "Kk"]
LIGHTER = {dark: light for letters in _SHADED for dark, light in zip(letters, letters[1:])}
DARKER = {light: dark for dark, light in LIGHTER.items()} | {"W": "x"}

_SIDES = ((1, 0), (-1, 0), (0, 1), (0, -1))


def nearest(value):
    """Rounds halves upwards, so that a shear steps evenly."""
    return math.floor(value + 0.5)


class Pixels(dict):
    """Colour letters by (x, y), y pointing down. Operations return a new picture; `a + b` lays b over a."""

    def __add__(self, other):
        return Pixels({**self, **other})

    def box(self):
        """Left, top, right and bottom, all inclusive."""
        xs, ys = zip(*self)
        return min(xs), min(ys), max(xs), max(ys)

    def mapped(self, place):
        return Pixels({place(x, y): letter for (x, y), letter in self.items()})

    def where(self, keep):
        return Pixels({point: letter for point, letter in self.items() if keep(*point)})

    def within(self, other):
        return self.where(lambda x, y: (x, y) in other)

    def moved(self, dx, dy):
        return self.mapped(lambda x, y: (x + dx, y + dy))

    def centred(self, x, y):
        left, top, right, bottom = self.box()
        return self.moved(x - (left + right + 1) // 2, y - (top + bottom + 1) // 2)

    def mirrored(self, width=1):
        return self.mapped(lambda x, y: (width - 1 - x, y))

    def upside_down(self, height=1):
        return self.mapped(lambda x, y: (x, height - 1 - y))

    def turned(self):
        """A quarter turn anticlockwise about the origin."""
        return self.mapped(lambda x, y: (y, -x))

    def tilted(self, slope, pivot_x):
        """Columns slide down by `slope` for each pixel to the right of the pivot."""
        return self.mapped(lambda x, y: (x, y + nearest((x - pivot_x) * slope)))

    def leaned(self, slope, pivot_y):
        """Rows slide right by `slope` for each pixel above the pivot."""
        return self.mapped(lambda x, y: (x + nearest((pivot_y - y) * slope), y))

    def swapped(self, old, new):
        return self.recoloured(dict(zip(old, new)))

    def recoloured(self, table):
        return Pixels({point: table.get(letter, letter) for point, letter in self.items()})

    def darkened(self):
        return self.recoloured(DARKER)

    def lit(self, sun=-1):
        """Brightens the upper edge and shades the lower and the far one; `sun` is the side the light is on."""
        result = Pixels()
        for (x, y), letter in self.items():
            above, below = (x, y - 1) in self, (x, y + 1) in self
            near, far = (x + sun, y) in self, (x - sun, y) in self
            light = (not above) - (not below) - (near and not far)
            table = LIGHTER if light > 0 else DARKER if light < 0 else {}
            result[x, y] = table.get(letter, letter)
        return result

    def outlined(self, letter="K"):
        rim = Pixels({(x + dx, y + dy): letter for x, y in self for dx, dy in _SIDES})
        return rim + self

    def covered_by(self, part):
        """Lays a part on top, set off by a dark line wherever it overlaps."""
        return self + part.outlined("k").within(self) + part

    def shaded_by(self, part):
        """Lays a part on top, with a line of shadow under it."""
        return self + self.within(part.moved(0, 1)).darkened() + part

    def image(self, width, height):
        picture = Image.new("RGBA", (width, height))
        canvas = picture.load()
        for (x, y), letter in self.items():
            if 0 <= x < width and 0 <= y < height:
                canvas[x, y] = COLOURS[letter]
        return picture


def grid(text, x=0, y=0):
    """Rows are separated by white space and may be ragged; a dot is clear."""
    return Pixels({(x + column, y + row): letter
                   for row, line in enumerate(text.split())
                   for column, letter in enumerate(line) if letter != "."})


def symmetric(text, x=0, y=0):
    """The grid is the left half; its mirror image is added to the right of the widest row."""
    half = grid(text)
    return (half + half.mirrored(2 * max(map(len, text.split())))).moved(x, y)


def block(left, top, width, height, letter):
    return Pixels({(left + x, top + y): letter for x in range(width) for y in range(height)})


def oval(x, y, radius_x, radius_y, letter):
    return Pixels({(px, py): letter
                   for px in range(int(x - radius_x) - 1, int(x + radius_x) + 2)
                   for py in range(int(y - radius_y) - 1, int(y + radius_y) + 2)
                   if ((px + 0.5 - x) / radius_x) ** 2 + ((py + 0.5 - y) / radius_y) ** 2 <= 1})


def line(start, end, letter, width=1):
    steps = max(abs(end[0] - start[0]), abs(end[1] - start[1]), 1)
    result = Pixels()
    for step in range(steps + 1):
        x, y = (nearest(a + (b - a) * step / steps) for a, b in zip(start, end))
        result.update(block(x, y, width, width, letter))
    return result


def curve(points, steps=48):
    """Points along the Bezier curve with these control points."""
    for step in range(steps + 1):
        share, hull = step / steps, points
        while len(hull) > 1:
            hull = [(ax + (bx - ax) * share, ay + (by - ay) * share) for (ax, ay), (bx, by) in zip(hull, hull[1:])]
        yield hull[0]


def spline(points, steps=12):
    """Points along a smooth line that bends round every one of these points."""
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(points[1:-2], points[2:-1])]
    joints = [points[0], *middles, points[-1]]
    return [point for arc in zip(joints, points[1:], joints[1:]) for point in curve(arc, steps)]


def coil(points, first_radius, last_radius, letter):
    """A tapering body along a curve: a tail, a stem, a tentacle."""
    spine = spline(points)
    result = Pixels()
    for index, (x, y) in enumerate(spine):
        radius = first_radius + (last_radius - first_radius) * index / (len(spine) - 1)
        result.update(oval(x, y, radius, radius, letter))
    return result


def rounded(shape, depth=2):
    """Gives a flat shape volume: a band of shadow along its lower right."""
    return shape + shape.where(lambda x, y: (x + depth - 1, y + depth) not in shape).darkened()
