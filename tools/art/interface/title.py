"""The title picture and the application's icon: a ship's wheel round a sunset."""

import math

import numpy as np

from common.palette import GOLD, INK, SEA, STONE, TEAL, WHITE, WOOD
from .lettering import arch, name_plate
from .materials import STUD, plank, rope
from .paint import (as_mask, bevelled, blank, centre, clipped, disc_mask, enlarged, from_levels, grid,
                    mirrored, mix, modelled, new_mask, noise, outlined, pen, put, spline, stand)
from .scenery import land, ships, sky, water
from .symbols import symbol

# At 16:9 the game shows the title at a third of its size, so each pixel here lands on one design point.
SCALE = 3
FILE_SIZE = (647, 606)
WIDTH, HEIGHT = 215, 202

GLINT = "...H... ...W... ..HWH.. HWWWWWH ..HWH.. ...W... ...H..."


def sunset(size):
    horizon = int(size * 0.66)
    image = put(blank(size, size), sky.bands(size, horizon, sky.DUSK[3:], 3), 0, 0)
    stand(image, bevelled(disc_mask(size // 2), GOLD[3], mix(GOLD[3], WHITE[0]), GOLD[3]), size * 2 // 3, horizon + size // 8)
    put(image, water.sea(size, size - horizon, (SEA[3], SEA[2], SEA[1]), 2, 14, GOLD[3]), 0, horizon)
    return image


def wheel(view, rim_width, handle):
    """Eight handles on a brass-bound rim, round a view."""
    inner = view.width / 2
    outer = inner + rim_width
    size = 2 * round(outer + handle)
    y, x = np.mgrid[:size, :size] + 0.5 - size / 2
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    aside = abs((angle + math.pi / 8) % (math.pi / 4) - math.pi / 8) * radius
    turned = np.interp((radius - outer) / handle, (0, 0.15, 0.3, 0.7, 0.9, 1), (0.3, 0.3, 0.17, 0.33, 0.26, 0.05)) * handle
    image = outlined(modelled(as_mask((aside < turned) & (radius > inner) & (radius < outer + handle)), WOOD[1:5], 1.5))
    light = -(x + y) / radius / math.sqrt(2)
    across = (radius - inner) / rim_width
    rings = np.sin(radius * 2.6 + noise(size, size, 9, 9, 1) * 6) * 0.35
    timber = from_levels(2.5 + light * (across - 0.5) * 3.2 + rings, WOOD)
    timber.paste(WOOD[1], mask=as_mask(aside > radius * math.pi / 8 - 0.55))
    timber.paste(from_levels(2 - light * 1.5, GOLD), mask=as_mask(radius < inner + max(2, rim_width / 4)))
    centre(image, outlined(clipped(timber, as_mask(radius < outer))))
    for spoke in range(8):
        reach, turn = inner + rim_width * 0.62, spoke * math.pi / 4
        stud = STUD if rim_width > 7 else grid("HG GF")
        put(image, stud, size / 2 + 1 - stud.width / 2 + reach * math.cos(turn),
            size / 2 + 1 - stud.width / 2 + reach * math.sin(turn))
    return centre(image, outlined(clipped(view, disc_mask(view.width)), WOOD[0]))


def cutlass():
    """The blade alone, rising to the left from behind the wheel."""
    mask, draw = new_mask(64, 70)
    back = spline([(63, 60), (36, 38), (17, 17)]) + [(14, 18), (3, 0)]
    edge = spline([(3, 0), (6, 20), (26, 46), (56, 69)])
    draw.polygon(back + edge, fill=255)
    steel = bevelled(mask, STONE[2], STONE[3], WHITE[0])
    pen(steel).line(spline([(5, 6), (8, 20), (27, 45), (56, 67)]), fill=WHITE[0], width=2)
    pen(steel).line(spline([(17, 23), (33, 41), (60, 63)]), fill=STONE[2])
    return outlined(clipped(steel, mask))


def tide_bell():
    mask, draw = new_mask(36, 32)
    side = spline([(17.5, 0), (10, 2), (7, 10), (6, 20), (0, 29)]) + [(0, 31)]
    draw.polygon(side + [(35 - x, y) for x, y in reversed(side)], fill=255)
    across = (np.mgrid[:32, :36][1] - 17.5) / (np.array(mask).sum(axis=1, keepdims=True) / 510 + 0.1)
    metal = from_levels(4 - abs(across + 0.4) * 2.9, GOLD)
    draw = pen(metal)
    draw.line((0, 27, 35, 27), fill=GOLD[0])
    draw.rectangle((0, 15, 35, 20), fill=TEAL[0])
    for x in range(3, 36, 6):
        put(metal, grid("..VV.. .VU.V. VU...U"), x, 16)
    image = stand(blank(38, 40), outlined(bevelled(disc_mask(7), GOLD[0], GOLD[1], GOLD[2])), 20, 40)
    return put(image, outlined(clipped(metal, mask)), 0, 0)


def _bent(image):
    result = blank(image.width, image.height + 10)
    for x in range(image.width):
        result.paste(image.crop((x, 0, x + 1, image.height)), (x, round(arch(x, image.width))))
    return result


def name_board():
    board = blank(WIDTH - 2, 48)
    navy = (mix(SEA[0], INK[0]), SEA[0], SEA[1])
    for row, (left, right) in enumerate(((3, 1), (0, 3), (2, 0))):
        put(board, plank(board.width - left - right, 14, navy, row, radius=2), left, 3 + 14 * row)
    for y in (0, 43):
        put(board, rope(board.width - 6), 3, y)
    return outlined(_bent(board))


def title():
    image = blank(WIDTH, HEIGHT)
    for x, angles in ((62, (168, 142)), (WIDTH - 62, (12, 38))):
        for angle, ramp in zip(angles, (land.SHADED, land.SUNNY)):
            leaf = land.frond(56, angle, ramp, droop=0.3)
            put(image, leaf, x - leaf.width // 2, 102 - leaf.height // 2)
    put(image, cutlass(), 14, 16)
    put(image, mirrored(cutlass()), WIDTH - 80, 16)
    view = sunset(92)
    stand(view, ships.ship(72), 46, 74)
    water.wake(view, 43, 74, 56)
    helm = wheel(view, 10, 13)
    put(image, helm, (WIDTH - helm.width) // 2, 0)
    stand(image, rope(14).rotate(90, expand=True), WIDTH // 2, 158)
    stand(image, tide_bell(), WIDTH // 2, 193)
    put(image, name_board(), 0, 101)
    put(image, name_plate(WIDTH), 0, 95)
    for x, y in ((27, 103), (124, 108), (99, 163)):
        put(image, grid(GLINT), x - 3, y - 3)
    return put(blank(*FILE_SIZE), enlarged(image, SCALE), 1, 0)


def application_icon():
    view = centre(sunset(38), symbol("captain"))
    return enlarged(centre(blank(64, 64), wheel(view, 5, 7)), 2)
