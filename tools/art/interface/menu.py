"""The main menu's beach and foliage, and the small views in the menu's and the pause windows."""

import numpy as np
from PIL import Image

from common.palette import SAND, WOOD
from .battlefields import HEIGHT, WIDTH, seascape
from .materials import recess
from .paint import (as_mask, blank, clipped, enlarged, faded, mirrored, noise, pen, put, silhouette, stand,
                    washed)
from .scenery import gear, land, ships, sky, water

# Enough to stay crisp when smoothed. The picture fills the screen, and is the first that the game has to decode.
FOLIAGE_SCALE = 2


def beach():
    """Pirates stroll across with their feet between y 145 and 225."""
    image = seascape(96, water.LAGOON[:1] + water.LAGOON + water.LAGOON[-1:] * 9, 11,
                     ((80, 96, 190, 46), (390, 96, 200, 38), (240, 96, 120, 20), (370, 44, 76, 18),
                      (150, 38, 60, 14), (270, 22, 80, 16)), swell=60)
    stand(image, sky.isle(110, 22, 7, 0.55), 60, 97)
    stand(image, sky.isle(150, 50, 12, 0.22), 404, 100)
    stand(image, gear.LIGHTHOUSE, 104, 97)
    for left, foot, width, height in ((104, 109, 40, 18), (122, 110, 16, 8), (86, 110, 14, 7)):
        stand(image, land.rock(width, height, left), left, foot)
    water.wake(image, 104, 110, 56)
    x = np.arange(WIDTH)
    water.beach(image, 132 + 3 * np.sin(x / 38) + 2 * np.sin(x / 17 + 1), 7, seawards=-1)
    shade = blank(WIDTH, 200)
    land.crown(shade, 64, 90, 74, 3)
    land.crown(shade, 474, 100, 64, 5)
    put(image, silhouette(shade, faded(WOOD[1], 40)).resize((WIDTH, 80), Image.NEAREST), 0, 164)
    sky.gulls(image, ((142, 66), (156, 58), (334, 70)))
    return image


def foliage():
    """Frames both the beach and, while the game loads, the ship's deck."""
    image = blank(WIDTH, HEIGHT)
    land.palm(image, -4, 290, 256, 18, 3, leaf_length=68)
    land.palm(image, 492, 290, 270, -14, 5, leaf_length=70)
    # The hedge rises just above the three big buttons, so that they stand out from the sand.
    for ramp, foot, flowers in ((land.SHADED, 280, 2), (land.GLOOMY, 294, 0), (land.GLOOMY, 324, 1)):
        for left in range(foot % 30 - 20, WIDTH + 30, 42):
            rise = int((left - WIDTH / 2) ** 2 / 4500)
            stand(image, land.bush(74, 36 + rise, ramp, left + foot, flowers), left, foot)
    for left, foot, length in ((8, 254, 58), (474, 256, 54), (110, 260, 30), (372, 260, 32)):
        land.fern(image, left, foot, length, land.SUNNY, left)
    for left in range(10, WIDTH + 30, 58):
        land.fern(image, left, 332, 44, land.GLOOMY, left)
    return image


def small_palm():
    image = blank(40, 50)
    pen(image).ellipse((3, 43, 31, 49), fill=SAND[1], outline=SAND[0])
    land.palm(image, 16, 46, 32, 4, 2, leaf_length=16)
    return image


def postcard(width, height, horizon):
    image = put(blank(width, height), sky.bands(width, horizon, sky.DAY[1:], 2), 0, 0)
    for share, size in ((0.15, 0.34), (0.82, 0.4)):
        stand(image, sky.cloud(int(width * size), horizon // 2, width), int(width * share), horizon)
    return put(image, water.sea(width, height - horizon, water.DEEP[:4], 3, 20), 0, horizon)


def pause_view():
    image = postcard(238, 82, 46)
    stand(image, ships.ship(54), 122, 64)
    water.wake(image, 119, 64, 42)
    return recess(image, WOOD[1], radius=4)


def credits_view():
    """Pale and open, because the credits are written over it in black."""
    rows, columns = np.mgrid[:50, :280]
    pool = np.hypot((columns - 140) / 140, rows / 50) + noise(280, 50, 20, 2, 1) * 0.2 < 1.05
    image = put(blank(290, 188), clipped(water.sea(280, 50, water.LAGOON[2:], 5), as_mask(pool)), 5, 138)
    stand(image, sky.cloud(110, 26, 3), 70, 138)
    stand(image, ships.ship(130), 190, 150)
    water.wake(image, 184, 150, 100)
    return washed(image, SAND[2], 0.35)


def pictures():
    yield "mainMenuBackgroundLayer0", beach()
    yield "mainMenuBackgroundLayer1", enlarged(foliage(), FOLIAGE_SCALE)
    yield "mainMenuNewGamePalmTree", small_palm()
    yield "mainMenuNewGamePalmTree2", mirrored(small_palm())
    yield "pauseBackground", pause_view()
    yield "infoTitleImage", credits_view()
