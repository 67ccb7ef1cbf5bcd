"""The name of the game, in letters drawn for it with a swelling brush."""

import numpy as np
from PIL import Image

from common.palette import GOLD, INK, RED, SAND, WHITE
from .paint import blank, checker, clipped, from_levels, grown, new_mask, put, rim, shifted, spline

FINENESS = 8
HEIGHT = 70


def _stem(x, top=1, bottom=29, radius=2.9):
    return ((x, top + 2, radius), (x, (top + bottom) / 2, radius - 0.2), (x, bottom - 2, radius))


def _serif(x, y, half=4.2):
    return ((x - half, y, 1.1), (x, y + (0.5 if y < 15 else -0.5), 1.7), (x + half, y, 1.1))


# A letter is (advance, strokes); a stroke runs through (x, y, brush radius), on a body 30 high.
LETTERS = {
    "B": (29, (_stem(7, -10, 35, 3.7),
               ((-1, -5, 1), (1, -9, 1.5), (8, -9.5, 2), (17, -8.5, 2.5), (21.5, -1, 3.6), (18, 7.5, 2.4), (9, 10, 1.6)),
               ((9, 10, 1.6), (19, 11.5, 2.4), (24, 22, 3.9), (19.5, 32, 2.6), (9, 34, 2), (0, 34.5, 1.4)))),
    "O": (21.5, (((10, 1.5, 1.5), (4.7, 5, 2.4), (2.9, 15, 3), (4.7, 25, 2.4), (10, 28.5, 1.5)),
                 ((10, 1.5, 1.5), (15.3, 5, 2.4), (17.1, 15, 3), (15.3, 25, 2.4), (10, 28.5, 1.5)))),
    "S": (18.5, (((15, 7, 1.7), (13.5, 3, 1.8), (8.5, 1.5, 1.5), (3.4, 4.5, 2.2), (3.8, 10.5, 2.9), (9, 15, 3.1),
                  (14, 20, 3), (13.8, 26, 2.2), (8, 28.5, 1.5), (3, 26.8, 1.8), (1.6, 22, 1.8)),)),
    "U": (22.5, (((4.6, 3, 2.9), (4.6, 17, 2.9), (6, 25.3, 2.6), (11, 28.3, 1.8), (16, 25, 1.8), (17.2, 17, 1.9),
                  (17.2, 3, 1.9)), _serif(4.6, 1.2, 3.8), _serif(17.2, 1.2, 2.8))),
    "N": (23, (_stem(4, radius=1.9), _stem(17.5, radius=1.9), ((4.6, 3, 2.8), (11, 15, 3), (17, 27.3, 2.4)),
               _serif(3.6, 1.2, 2.8), _serif(17.5, 1.2, 2.8), _serif(4, 28.8, 3.2))),
    "V": (19, (((4.4, 3, 2.9), (7.5, 15, 2.9), (11, 28, 2)), ((17.8, 3, 1.8), (14.7, 15, 1.8), (11, 28, 1.8)),
               _serif(4.4, 1.2, 3.6), _serif(17.8, 1.2, 2.8))),
    "A": (23, (((10.5, 2, 2), (14, 15, 2.9), (17.2, 27, 2.9)), ((10.5, 2, 1.8), (6.8, 15, 1.8), (3.6, 27, 1.8)),
               ((6, 20, 1.4), (15, 20, 1.4)), _serif(3.6, 28.8, 2.8), _serif(17.2, 28.8, 3.6))),
    "L": (18.5, (_stem(4.8), _serif(4.8, 1.2), ((1, 28.8, 1.1), (8, 28.3, 1.7), (14, 28, 1.9), (16, 22, 1.1)))),
    "E": (19, (_stem(4.8), ((1, 1.2, 1.1), (8, 1.7, 1.7), (14, 2, 1.9), (15.8, 7, 1.1)),
               ((6, 14.5, 1.5), (11, 14.5, 1.5), (13, 14.5, 2)),
               ((1, 28.8, 1.1), (8, 28.3, 1.7), (14.5, 28, 1.9), (17, 22, 1.1)))),
}


def arch(x, width):
    """How far the line of letters, and the board behind it, drops at x."""
    return 9 * (2 * x / width - 1) ** 2


def _mask(word, width):
    mask, draw = new_mask(width * FINENESS, HEIGHT * FINENESS)
    left = (width - sum(LETTERS[letter][0] for letter in word)) / 2 + 1
    for letter in word:
        advance, strokes = LETTERS[letter]
        for stroke in strokes:
            for x, y, radius in spline(stroke, 40):
                x, y = round(left) + x, y + 14 + arch(left + x, width)
                draw.ellipse([value * FINENESS for value in (x - radius, y - radius, x + radius, y + radius)], fill=255)
        left += advance
    return mask.resize((width, HEIGHT), Image.BOX).point(lambda cover: 255 * (cover > 127))


def name_plate(width):
    """Raised gold letters on an arch."""
    mask = _mask("BOSUNVALE", width)
    y, x = np.mgrid[:HEIGHT, :width]
    depth = (y - 14 - arch(x, width)) / 30
    face = clipped(from_levels(depth * 3.6 + 0.5 + checker(width, HEIGHT) * 0.2,
                               (SAND[3], GOLD[3], GOLD[2], GOLD[1])), mask)
    for colour, step in ((GOLD[1], (1, 0)), (GOLD[0], (0, 1)), (GOLD[3], (-1, 0)), (WHITE[0], (0, -1))):
        face.paste(colour, mask=rim(mask, *step))
    image = blank(width, HEIGHT)
    for drop in range(4):
        image.paste(INK[0], mask=grown(shifted(mask, drop // 2, drop)))
    for drop, colour in ((3, RED[0]), (2, RED[1]), (1, RED[1])):
        image.paste(colour, mask=shifted(mask, drop // 2, drop))
    return put(image, face, 0, 0)
