"""Small pictures for menus, reduced from the full-size ones."""

import numpy as np
from PIL import Image, ImageDraw

from common.export import sheet
from common.palette import GRASS, SAND, SEA, WOOD

from . import stamps
from .render.picture import with_outline

SIZE = 32

PADLOCK = Image.fromarray(with_outline(stamps.art("""
    ..wwv..  .w...u.  .w...u.  wwwwvvu  wvv.vut  wvv.vut  wvvvvut  uuttttt""")))


def miniature(picture, fit):
    """The solid part of a picture, shrunk to fit a square, back in the palette and outlined anew."""
    pixels = np.array(picture)
    solid = pixels[..., 3] == 255
    pixels[~solid] = 0
    picture = Image.fromarray(pixels)
    picture = picture.crop(picture.getbbox())
    scale = min(1, (fit - 2) / max(picture.size))
    small = np.array(picture.resize([round(side * scale) for side in picture.size], Image.LANCZOS)).astype(int)

    # Averaging dulls the colours, so choose only among those that the picture uses.
    colours = np.unique(pixels[solid], axis=0).astype(int)
    nearest = ((small[:, :, None, :3] - colours[:, :3]) ** 2 * (3, 4, 2)).sum(-1).argmin(-1)
    return Image.fromarray(with_outline(np.where(small[..., 3:] > 120, colours[nearest], 0).astype(np.uint8)))


def _centred(picture, background=None):
    tile = background or Image.new("RGBA", (SIZE, SIZE))
    tile.alpha_composite(picture, ((SIZE - picture.width) // 2, (SIZE - picture.height) // 2))
    return tile


def _plaque(horizon):
    tile = Image.new("RGBA", (SIZE, SIZE))
    draw = ImageDraw.Draw(tile)
    last = SIZE - 1
    draw.rounded_rectangle((0, 0, last, last), 2, WOOD[3], WOOD[0])
    draw.line([(1, last - 2), (1, 1), (last - 2, 1)], SAND[2])
    draw.rectangle((2, 2, last - 2, last - 2), SEA[5])
    draw.rectangle((2, 2, last - 2, 8), SEA[4])
    draw.point([(x, 9) for x in range(2, last - 1, 2)], SEA[4])
    draw.rectangle((2, horizon, last - 2, last - 2), GRASS[3])
    draw.line((2, horizon, last - 2, horizon), GRASS[4])
    return tile


def _locked(tile):
    """A faded sketch in brown ink, with a padlock."""
    pixels = np.array(tile)
    brightness = pixels[..., :3] @ (0.3, 0.55, 0.15)
    sepia = np.array((WOOD[2], WOOD[3], SAND[0], SAND[1]), np.uint8)[np.digitize(brightness, (60, 100, 145))]
    sketch = Image.fromarray(np.where(pixels[..., 3:] > 0, sepia, 0).astype(np.uint8))
    sketch.alpha_composite(PADLOCK, (SIZE - PADLOCK.width - 1, SIZE - PADLOCK.height - 1))
    return sketch


def _with_locked(tile):
    return sheet([tile, _locked(tile)], 2)


def menu_icon(picture):
    """Two tiles: available, and locked."""
    return _with_locked(_centred(miniature(picture, SIZE - 2), _plaque(horizon=21)))


def ground_icon(tile):
    """For what lies flat: its middle at full size, on grass."""
    left, top = tile.width // 2 - 14, tile.height // 2 - 14
    return _with_locked(_centred(tile.crop((left, top, left + 28, top + 28)), _plaque(horizon=2)))


def ship_icon(picture):
    """The detail bar puts this at its very corner, so the margin centres it in the frame there."""
    icon = Image.new("RGBA", (SIZE + 1, SIZE + 3))
    icon.paste(_centred(miniature(picture, SIZE - 2)), (1, 3))
    return icon
