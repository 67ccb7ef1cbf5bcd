"""What appears on the island while the player builds and deletes."""

from math import cos, sin, tau

import numpy as np
from PIL import Image

from common.palette import INK, SAND, WHITE

from . import materials as made
from . import stamps
from .models import parts
from .render import Model, render
from .roads import TILE, ground_coordinates

CONSTRUCTION_FRAMES = 7


def _scaffold(m, frame):
    for x, y, top in ((-13, 13, 33), (13, 13, 26), (13, -13, 33)):
        parts.post(m, x, y, top, made.PALE_TIMBER)
    m.box((-15, 14), (11, 14), (21, 22), made.DECK)
    m.box((11, 14), (-15, 11), (21, 22), made.DECK)
    m.tube([(13, 13, 3), (13, -13, 19)], 0.5, made.PALE_TIMBER)
    parts.ladder(m, (-5, 17, 0), (-5, 14, 22), 6)
    parts.bunting(m, (-13, 13, 32), (13, -13, 32), 3 + sin(tau * frame / CONSTRUCTION_FRAMES), 6, "rY")


def _tools(m, frame):
    swing = (-10, -35, -45, 20, 75, 60, 25)[frame]
    with m.at(-3, 14, 28, turn=-45, roll=swing):
        m.tube([(0, 0, 0), (0, 0, 10)], 0.7, made.RED_PAINT)
        m.box((-3.2, 3.2), (-1.2, 1.2), (9, 13), made.CARVED_STONE)
    if swing > 50:
        m.stamp(stamps.SPARKLE, (8, 5, 22 + frame), outlined=False)
    saw = stamps.art("444......... 4.4wwwwwwvv. 444vvvvvvvvu ...u.u.u.u..")
    m.stamp(saw, (15, -2 + 3 * sin(2 * tau * frame / CONSTRUCTION_FRAMES), 23))


def construction(frame):
    """Scaffolding, busy tools and rolling dust; the building grows in the open middle."""
    m = Model()
    _scaffold(m, frame)
    _tools(m, frame)
    dust = made.Material((SAND[0], *SAND, WHITE[0]), 4.2, flat=True)
    for index, angle in enumerate(np.linspace(-1.0, 2.5, 8)):
        age = (frame + index * 3) % CONSTRUCTION_FRAMES / CONSTRUCTION_FRAMES
        radius = 1 + 2.6 * sin(age * 3.1)
        for swirl, share in ((0, 1), (0.22, 0.65)):
            m.ball((15 * cos(angle + swirl), 15 * sin(angle + swirl), 3 + age * 8), radius * share, dust)
    return render(m, shadow_reach=0)


def delete_marker():
    """Four brackets that leave the doomed piece in view. White, because the cursor tints it green or red."""
    x, y = ground_coordinates()
    from_edge = 16 - np.maximum(abs(x), abs(y))
    pixels = np.zeros((*x.shape, 4), np.uint8)
    pixels[from_edge > 0] = WHITE[0][:3] + (110,)
    at_corner = np.minimum(abs(x), abs(y))
    pixels[(from_edge > 0) & (from_edge < 1.2)] = WHITE[0]
    pixels[(from_edge > 0) & (from_edge < 4.6) & (at_corner > 5)] = INK[1]
    pixels[(from_edge > 1) & (from_edge < 3.6) & (at_corner > 6)] = WHITE[0]
    return Image.fromarray(pixels)


def bare_ground():
    """An empty cell shows the map beneath it."""
    return Image.new("RGBA", TILE)


def trash_can():
    m = Model()
    ribbed = made.CARVED_STONE.but(texture=lambda u, v: -1.0 * ((u % 4 < 1.2) & (abs(v - 8) < 5)), tone=4.2)
    m.lathe((0, 0, 0), [(6, 0), (7.4, 14)], ribbed, made.HOLLOW)
    m.lathe((0, 0, 12.5), [(7.8, 0), (7.8, 1.5)], made.RED_PAINT)
    with m.at(0, 0, 16.5, turn=-45, roll=-12):
        m.lathe((0, 0, 0), [(8.2, 0), (8.2, 1.2), (5, 3), (0.1, 3.6)], made.CARVED_STONE)
        m.tube([(-2.4, 0, 3), (-2, 0, 6), (2, 0, 6), (2.4, 0, 3)], 0.7, made.RED_PAINT)
    m.stamp(stamps.recoloured(stamps.SKULL, "dcb", "WWw"), (5, 5, 4))
    return render(m, (28, 32), (14, 26), shadow_reach=0)


def plant_bonus():
    heart = """
        ..QQQ...QQQ..  .QIIPQ.QIPPQ.  QIWIPPQPPPPRQ  QIIPPPPPPPPRQ  QPPPPPPPPPPRQ  QPPPPPPPPPRRQ
        .QPPPPPPPRRQ.  ..QPPPPPRRQ..  ...QPPPRRQ...  ....QPRRQ....  .....QRQ.....  ......Q......"""
    return Image.fromarray(stamps.art(heart))
