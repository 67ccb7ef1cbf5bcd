"""Brushes: hand-placed grids, masks, outlines and shading. Light comes from the upper left."""

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common.palette import (GOLD, GRASS, INK, PINK, RED, SAND, SEA, SKIN, STONE, TEAL, VIOLET, WHITE,
                            WOOD)

# The letters of a grid; each ramp runs from shadow to light.
LEGEND = {
    letter: colour
    for letters, ramp in (("Kk", INK), ("12345", WOOD), ("abcd", SAND), ("efghi", GRASS),
                          ("mnopqr", SEA), ("stuvx", STONE), ("ABCD", RED), ("EFGH", GOLD),
                          ("IJLM", SKIN), ("NOP", VIOLET), ("QR", PINK), ("TUV", TEAL), ("W", WHITE))
    for letter, colour in zip(letters, ramp)
}


def blank(width, height, colour=INK[0][:3] + (0,)):
    return Image.new("RGBA", (width, height), colour)


def pen(image):
    return ImageDraw.Draw(image)


def mix(first, second, share=0.5):
    return tuple(round(a + (b - a) * share) for a, b in zip(first, second))


def faded(colour, alpha):
    return colour[:3] + (alpha,)


def grid(text):
    """A picture from rows of LEGEND letters; a full stop is clear."""
    rows = text.split()
    image = blank(max(map(len, rows)), len(rows))
    for y, row in enumerate(rows):
        for x, letter in enumerate(row):
            if letter != ".":
                image.putpixel((x, y), LEGEND[letter])
    return image


def put(image, part, x, y):
    """Lays a part over the picture; it may hang over any edge."""
    layer = blank(*image.size)
    layer.paste(part, (round(x), round(y)))
    image.alpha_composite(layer)
    return image


def centre(image, part, dx=0, dy=0):
    return put(image, part, (image.width - part.width) // 2 + dx, (image.height - part.height) // 2 + dy)


def stand(image, part, x, y):
    """Places a part with the middle of its lower edge at (x, y)."""
    return put(image, part, x - part.width // 2, y - part.height)


def mirrored(image):
    return image.transpose(Image.FLIP_LEFT_RIGHT)


def enlarged(image, factor):
    return image.resize((image.width * factor, image.height * factor), Image.NEAREST)


def trimmed(image):
    return image.crop(image.getchannel("A").getbbox())


def shifted(mask, dx, dy):
    moved = Image.new("L", mask.size)
    moved.paste(mask, (dx, dy))
    return moved


def grown(mask):
    result = mask
    for step in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        result = ImageChops.lighter(result, shifted(mask, *step))
    return result


def rim(mask, dx, dy):
    """The pixels of a mask that have nothing at (dx, dy) from them."""
    return ImageChops.subtract(mask, shifted(mask, -dx, -dy))


def silhouette(image, colour):
    return clipped(blank(*image.size, colour), image.getchannel("A"))


def clipped(image, mask):
    result = image.copy()
    result.putalpha(ImageChops.multiply(image.getchannel("A"), mask))
    return result


def outlined(image, colour=INK[0]):
    """The picture with a line round it, and so two pixels larger each way."""
    padded = put(blank(image.width + 2, image.height + 2), image, 1, 1)
    result = blank(*padded.size)
    result.paste(colour, mask=grown(padded.getchannel("A")))
    return put(result, padded, 0, 0)


def inked(text, colour=INK[0]):
    return outlined(grid(text), colour)


def recoloured(image, old, new):
    pixels = np.array(image)
    result = pixels.copy()
    for before, after in zip(old, new):
        result[(pixels == before).all(axis=2)] = after
    return Image.fromarray(result)


def washed(image, colour, share):
    """The picture seen through a haze of the colour."""
    result = Image.blend(image, blank(*image.size, colour), share)
    result.putalpha(image.getchannel("A"))
    return result


def new_mask(width, height):
    mask = Image.new("L", (width, height))
    return mask, ImageDraw.Draw(mask)


def rounded_mask(width, height, radius):
    mask, draw = new_mask(width, height)
    draw.rounded_rectangle((0, 0, width - 1, height - 1), radius, fill=255)
    return mask


def disc_mask(diameter):
    y, x = np.mgrid[:diameter, :diameter] + 0.5 - diameter / 2
    return as_mask(np.hypot(x, y) <= diameter / 2 - 0.1)


def as_mask(condition):
    return Image.fromarray(condition.astype(np.uint8) * 255)


def from_levels(levels, ramp):
    """A picture from an array of places on a ramp."""
    return Image.fromarray(np.array(ramp, np.uint8)[np.clip(levels, 0, len(ramp) - 1).astype(int)])


def bevelled(mask, dark, base, light):
    image = blank(*mask.size)
    image.paste(base, mask=mask)
    for colour, steps in ((dark, ((1, 0), (0, 1))), (light, ((-1, 0), (0, -1)))):
        for step in steps:
            image.paste(colour, mask=rim(mask, *step))
    return image


def modelled(mask, ramp, softness):
    """Shades a flat shape as if it bulged towards the viewer."""
    margin = int(softness * 3)
    padded = Image.new("L", (mask.width + 2 * margin, mask.height + 2 * margin))
    padded.paste(mask, (margin, margin))
    height = np.array(padded.filter(ImageFilter.GaussianBlur(softness)), float) / 255
    down, across = np.gradient(height)
    light = ((across + down * 0.8) * softness * 1.5)[margin:-margin, margin:-margin]
    return clipped(from_levels((0.58 + light) * len(ramp), ramp), mask)


def noise(width, height, cell_width, cell_height, seed):
    """Smooth random values from 0 to 1, in blotches of about the cell's size."""
    columns, rows = width // cell_width + 2, height // cell_height + 2
    coarse = Image.fromarray(np.random.RandomState(seed).rand(rows, columns).astype(np.float32))
    smooth = coarse.resize((columns * cell_width, rows * cell_height), Image.BICUBIC)
    return np.array(smooth)[:height, :width].clip(0, 1)


def checker(width, height):
    y, x = np.mgrid[:height, :width]
    return (x + y) % 2


def spline(points, steps=12):
    """A smooth curve through the points; a point may carry more values than x and y."""
    knots = np.array([points[0], *points, points[-1]], float)
    curve = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in np.arange(steps) / steps:
            curve.append(tuple(b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))))
    return curve + [tuple(knots[-1])]


def cast_shadow(image, x, y, width, height, alpha=60):
    patch = blank(width, height)
    pen(patch).ellipse((0, 0, width - 1, height - 1), fill=faded(INK[0], alpha))
    put(image, patch, x - width // 2, y - height // 2)
