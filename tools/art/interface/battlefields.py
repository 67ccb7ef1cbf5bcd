"""The three battle sites. Fighters stand between y 100 and 190, so that band is kept quiet."""

import random

import numpy as np
from PIL import ImageChops

from common.palette import GOLD, GRASS, INK, SAND, STONE, TEAL, WOOD
from .materials import DARK_WOOD, NAIL, OAK, PINE, grain, plank, post, rope
from .paint import (as_mask, bevelled, blank, cast_shadow, clipped, enlarged, faded, grid, mirrored, mix, modelled, new_mask,
                    noise, outlined, pen, put, rim, spline, stand, washed)
from .scenery import gear, land, ships, sky, water

WIDTH, HEIGHT = 480, 320


def seascape(horizon, ramp, seed, clouds, swell=26):
    """Sky over sea. A cloud is (x, y of its base, width, height)."""
    image = put(blank(WIDTH, HEIGHT), sky.bands(WIDTH, horizon, sky.DAY, seed), 0, 0)
    for x, y, width, height in clouds:
        stand(image, sky.cloud(width, height, seed + x), x, y)
    return put(image, water.sea(WIDTH, HEIGHT - horizon, ramp, seed, swell), 0, horizon)


def open_sea():
    image = seascape(84, water.DEEP, 1, ((70, 84, 170, 40), (330, 84, 200, 32), (220, 56, 70, 17),
                                          (430, 50, 90, 20), (130, 34, 80, 18), (320, 26, 56, 12)), swell=36)
    for x, y, width, height in ((446, 108, 70, 14), (440, 252, 110, 26), (30, 280, 110, 30)):
        water.shoal(image, x, y, width, height, x)
    stand(image, sky.isle(90, 18, 4, 0.62), 232, 85)
    stand(image, sky.isle(150, 40, 2, 0.3), 392, 87)
    stand(image, ships.ship(66), 62, 94)
    water.wake(image, 58, 94, 50)
    for x, y, width, height in ((474, 102, 26, 24), (460, 106, 28, 38), (442, 109, 18, 14), (452, 250, 44, 30), (420, 254, 22, 12),
                                (30, 292, 50, 30)):
        stand(image, land.rock(width, height, x), x, y)
        water.wake(image, x, y, width + 6, x)
    stand(image, gear.GULL, 461, 69)
    stand(image, gear.BARREL.crop((0, 0, 18, 12)), 96, 240)
    water.wake(image, 96, 240, 20)
    sky.gulls(image, ((150, 52), (164, 58), (292, 46)))
    return image


def _idol():
    """A mossy stone head that watches from the edge of the jungle."""
    mask, draw = new_mask(30, 44)
    draw.rounded_rectangle((3, 0, 26, 50), 6, fill=255)
    draw.rounded_rectangle((0, 13, 29, 28), 2, fill=255)
    head = modelled(mask, STONE[1:5], 3)
    put(head, grid("""
        xxxxxxxxvvvvvvvvuu
        sssssssvxvusssssss
        sKKVKKsvxvtsKKVKKs
        tssssstvxvttssssst
        .ttttt.vxvt.ttttt.
        .......vxvt.......
        .......xxvt.......
        ......vxvvut......
        .....vxvvvuut.....
        .....tsstssst.....
        ..................
        ..................
        ...vxxxxvvvvvuu...
        ..sKKKKKKKKKKKKs..
        ..sKxKxKKKKvKvKs..
        ...uvvvvvuuuuut..."""), 6, 13)
    put(head, grid("...iihhhg.. .ihhhhggggf ihhggfgf.f. hgf.f..f... gf......... f.........."), 3, 0)
    return outlined(head, INK[1])


def _wreck():
    """The ribs of a boat, half sunk in the sand."""
    image = blank(62, 28)
    for index, tall in enumerate((24, 21, 22, 13, 16, 8)):
        x = 8 + 9 * index
        rib, draw = new_mask(*image.size)
        draw.line(spline([(x + 2, 25), (x - 3, 25 - tall * 0.5), (x - 1, 26 - tall)]), fill=255, width=3)
        put(image, outlined(bevelled(rib, *OAK), WOOD[0]), -1, -1)
    for x, y, length in ((3, 16, 27), (4, 20, 44)):
        put(image, outlined(plank(length, 3, PINE, y), WOOD[0]), x, y)
    drift = [(0, 28)] + spline([(0, 26), (12, 23), (30, 25), (48, 22), (61, 26)]) + [(61, 28)]
    pen(image).polygon(drift, fill=SAND[2])
    pen(image).line(drift[1:-1], fill=SAND[0])
    return image


def _strand(image):
    """What the tide has left below the fighters, and the tracks of whoever came first."""
    draw = pen(image)
    for step, (x, y) in enumerate(spline([(352, 226), (388, 190), (440, 164), (410, 128), (378, 108)], 5)):
        put(image, grid(".aa aab"), x + step % 2 * 5, y + step % 2 * 2)
    for x in range(6, 300, 23):
        weed = grid(".gf..f. fgfffgf ...f..." if x % 3 else "f..g .ffg")
        put(image, weed, x + x * 7 % 11, 200 + 5 * np.sin(x / 47) + x % 4)
    draw.point([(x, 201 + 5 * np.sin(x / 47)) for x in range(0, 310, 3)], fill=SAND[0])
    cast_shadow(image, 444, 204, 64, 7, 36)
    stand(image, _wreck(), 440, 206)
    for x, y in ((466, 172), (474, 178), (404, 208), (330, 214)):
        land.fern(image, x, y, 9, land.SUNNY, x)
    stand(image, gear.GULL, 418, 181)


def shore():
    """The crew rows in along y 250 and leaps ashore, so the water reaches up to there."""
    image = seascape(70, water.LAGOON, 5, ((60, 70, 150, 32), (170, 52, 64, 15), (400, 50, 120, 28), (90, 30, 70, 16)))
    stand(image, sky.isle(270, 62, 3, 0.25), 290, 88)
    put(image, water.sea(WIDTH, 110, water.LAGOON[::-1][1:], 6, 28), 0, 210)
    x = np.arange(WIDTH)
    ground = image.copy()
    water.beach(ground, 219 + 5 * np.sin(x / 47) + 34 / (1 + np.exp(-(x - 350) / 36)), 3, seawards=1)
    rows = np.mgrid[:HEIGHT, :WIDTH][0]
    put(image, clipped(ground, as_mask(rows > 84)), 0, 0)
    verge = rows + noise(WIDTH, HEIGHT, 26, 9, 2) * 14 + noise(WIDTH, HEIGHT, 2, 4, 3) * 5
    for colour, reach in ((SAND[1], 112), (GRASS[3], 108), (GRASS[2], 103)):
        put(image, clipped(blank(WIDTH, HEIGHT, colour), as_mask((verge < reach) & (rows > 80))), 0, 0)
    chance = random.Random(4)
    for ramp, base, flowers in ((land.GLOOMY, 84, 0), (land.SHADED, 91, 1)):
        for left in range(-10, WIDTH + 20, 37):
            height = chance.randint(9, 15) + int(abs(left - 200) / 11) - flowers * 3
            stand(image, land.bush(chance.randint(38, 54), height, ramp, left, flowers * chance.randrange(3)),
                  left + flowers * 17, base + chance.randrange(3))
    stand(image, _idol(), 372, 97)
    _strand(image)
    for left, foot, height, lean in ((22, 100, 50, 12), (112, 92, 36, -8), (420, 94, 42, -10), (462, 106, 58, -8)):
        cast_shadow(image, left + 12, foot + 5, 46, 8, 36)
        land.palm(image, left, foot, height, lean, left)
    for left, foot in ((58, 97), (352, 100), (394, 100), (268, 94)):
        land.fern(image, left, foot, 17, land.SUNNY, left)
    for left, foot, part in ((452, 236, land.rock(36, 22, 2)), (428, 240, land.rock(16, 9, 3)), (392, 232, gear.CHEST)):
        cast_shadow(image, left + 3, foot - 1, part.width + 6, 6)
        stand(image, part, left, foot)
    sky.gulls(image, ((150, 42), (204, 48)))
    return image


def _deck(top, bottom):
    image = blank(WIDTH, bottom - top, WOOD[2])
    chance = random.Random(3)
    y, row = 0, 0
    while y < image.height:
        height = 7 + row // 3
        x = -chance.randrange(90)
        while x < WIDTH:
            length = chance.randint(90, 150)
            tone = mix(WOOD[3], WOOD[4], chance.choice((0.15, 0.4, 0.65)))
            put(image, grain(length, height - 1, (WOOD[2], tone, SAND[1]), y + x), x, y)
            draw = pen(image)
            draw.line((x + 3, y, x - 2, y + height - 1), fill=WOOD[2])
            draw.point(((x + 6, y + 2), (x + 4, y + height - 3)), fill=WOOD[1])
            x += length
        y, row = y + height, row + 1
    return put(image, blank(WIDTH, 7, faded(INK[1], 60)), 0, 0)


def _rail(image, top, height):
    for x in range(4, WIDTH, 14):
        put(image, outlined(post(4, height, OAK, x), WOOD[0]), x, top + 2)
    put(image, outlined(plank(WIDTH + 4, 4, PINE, top), WOOD[0]), -3, top)


def _mast(image, x, foot):
    draw = pen(image)
    feet = [x + 26 + 9 * shroud for shroud in range(4)]
    for y in range(4, 76, 7):
        share = (y + 30) / 106
        draw.line((x + (feet[0] - x) * share, y, x + (feet[-1] - x) * share, y), fill=WOOD[1])
    for end in feet:
        draw.line((x, -30, end, 76), fill=WOOD[0])
    cast_shadow(image, x + 7, foot, 36, 8)
    stand(image, outlined(post(12, foot + 2, OAK, x), WOOD[0]), x, foot)
    for y in (62, 66, 70):
        put(image, rope(14), x - 7, y)
    stand(image, outlined(plank(18, 6, DARK_WOOD), INK[1]), x, foot + 2)
    mask, draw = new_mask(150, 62)
    draw.polygon([(8, 0), (142, 0)] + spline([(146, 0), (149, 30), (142, 61)]) + spline([(142, 61), (75, 50), (6, 61)])
                 + spline([(6, 61), (10, 30), (4, 0)]), fill=255)
    cloth = modelled(mask, ships.CANVAS, 6)
    for seam in range(22, 140, 18):
        pen(cloth).line(spline([(seam, 0), (seam + 4, 30), (seam, 61)]), fill=SAND[1])
    cloth.paste(TEAL[1], mask=ImageChops.subtract(rim(mask, 0, 8), rim(mask, 0, 4)))
    put(cloth, enlarged(grid(ships.COMPANY[3]), 3), 60, 12)
    put(image, outlined(clipped(cloth, mask), WOOD[1]), x - 75, -6)
    put(image, gear.LANTERN, x - 14, 72)


def _ship_side(image, top):
    for row, ramp in enumerate((DARK_WOOD, TEAL, TEAL, TEAL, DARK_WOOD, DARK_WOOD, DARK_WOOD)):
        put(image, washed(plank(WIDTH + 4, 9, ramp, row), INK[1], row * 0.05), -2, top + 9 * row)
    for y in (top + 7, top + 35):
        put(image, plank(WIDTH + 4, 3, GOLD[0:3]), -2, y)
    for x in range(40, WIDTH, 80):
        draw = pen(image)
        draw.rectangle((x - 10, top + 13, x + 10, top + 31), fill=INK[0], outline=GOLD[1])
        for radius, colour in ((7, STONE[0]), (6, STONE[2]), (5, STONE[1]), (3, INK[0])):
            draw.ellipse((x - radius, top + 23 - radius, x + radius, top + 23 + radius), fill=colour)
        put(image, NAIL, x + 40, top + 21)
    put(image, water.sea(WIDTH, 60, water.DEEP[1:], 8, 40).crop((0, 38, WIDTH, 60)), 0, HEIGHT - 22)
    water.wake(image, WIDTH // 2, HEIGHT - 22, WIDTH + 40)


def ship_deck():
    image = seascape(62, water.DEEP, 9, ((230, 62, 170, 26), (440, 62, 110, 22), (20, 62, 100, 20), (240, 30, 70, 15)))
    stand(image, sky.isle(80, 16, 5, 0.5), 280, 63)
    stand(image, ships.ship(52), 190, 75)
    _rail(image, 75, 10)
    put(image, outlined(plank(WIDTH + 4, 10, (TEAL[0], TEAL[0], TEAL[1]), 2), WOOD[0]), -3, 85)
    put(image, _deck(97, 246), 0, 97)
    put(image, gear.hatch(58, 16), 250, 208)
    put(image, gear.hatch(44, 13), 84, 211)
    for x in (70, 366):
        _mast(image, x, 103)
    for x, foot, part in ((14, 104, gear.crate(20)), (36, 104, gear.BARREL), (150, 103, gear.CANNON),
                          (176, 103, gear.SHOT), (296, 103, mirrored(gear.CANNON)), (440, 103, gear.BARREL),
                          (464, 108, gear.crate(22)), (448, 110, gear.BARREL), (398, 106, gear.COIL),
                          (40, 226, gear.COIL), (452, 228, gear.CHEST)):
        cast_shadow(image, x + 2, foot - 1, part.width + 4, 6)
        stand(image, part, x, foot)
    stand(image, gear.GULL, 250, 77)
    _rail(image, 230, 12)
    _ship_side(image, 244)
    return image


def pictures():
    yield "battleFieldSeaBack", open_sea()
    yield "battleFieldLandBack", shore()
    yield "battleFieldShipBack", ship_deck()
