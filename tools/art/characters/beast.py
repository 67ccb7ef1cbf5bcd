"""A creature as moving parts, and its seven battle frames. Creatures are drawn facing left."""

from dataclasses import dataclass

from .pixels import Pixels, grid, oval

WIDTH, HEIGHT = 36, 32
GROUND = 30
_CENTRE = 20

# Every table of a motion has one entry per frame: guard, guard, wind-up, strike, strike, recover, knocked out.
FRAMES = range(7)
STRIKE, KNOCKED_OUT = (3, 4), 6
_LUNGE = (0, 0, 1, -2, -3, -1, 0)
_LEAN = (0, 0, 0.08, -0.08, -0.08, 0, 0)
_GAPE = (0, 0.25, 0.7, 1, 0, 0.3, 0.8)
_FLAP = (-0.5, 0.5, -1, 1, 0.5, -0.5, 1)
_JAB = (0, 0, -0.5, 1, 1, 0.3, 0)

CROSSED_EYE = grid("KWK WKW KWK", -1, -1)


def still(pixels):
    return [pixels.lit()] * len(FRAMES)


def jaw(pixels, hinge_x, gape):
    """Hinged at its right; a positive gape drops the tip by that many pixels per pixel of length."""
    return [pixels.lit().tilted(-gape * share, hinge_x) for share in _GAPE]


def flap(pixels, root_x, slope):
    return [pixels.lit().tilted(slope * share, root_x) for share in _FLAP]


def sway(pixels, root_y, slope):
    return [pixels.lit().leaned(slope * share, root_y) for share in _FLAP]


def jab(pixels, dx, dy):
    return [pixels.lit().moved(round(dx * share), round(dy * share)) for share in _JAB]


def striking(at_rest, in_strike):
    return [(in_strike if frame in STRIKE else at_rest).lit() for frame in FRAMES]


@dataclass(frozen=True)
class Beast:
    """Parts run from back to front; they, the eyes and the muzzle share one frame of reference."""

    parts: tuple
    eyes: tuple
    effect: tuple
    muzzle: tuple
    hover: int = 0
    afloat: bool = False


def breathing(figure, waist):
    """Everything above the waist sinks by a pixel."""
    return figure.where(lambda _, y: y > waist) + figure.where(lambda _, y: y <= waist).moved(0, 1)


def ripples(x, y, radius, frame):
    """The ring of foam round something in the water: the far half and the near half."""
    radius += frame % 2
    pool = oval(x, y, radius, 3, "C") + oval(x, y - 0.3, radius - 2, 1.9, "B")
    pool = pool + pool.where(lambda px, py: (px + 2 * py + 3 * frame) % 7 < 2).swapped("CB", "cb")
    return pool.where(lambda _, py: py < y), pool.where(lambda _, py: py >= y)


def _assembled(beast, frame):
    figure = Pixels()
    for part in beast.parts:
        figure = figure.covered_by(part[frame])
    if frame == KNOCKED_OUT:
        for eye in beast.eyes:
            figure = figure + CROSSED_EYE.moved(*eye)
    return figure


def battle_frames(beast):
    left, top, right, bottom = _assembled(beast, 0).box()
    dx, dy = _CENTRE - (left + right + 1) // 2, GROUND - 1 - beast.hover - bottom
    radius = min((right - left) / 2, 11)
    frames = []
    for frame in FRAMES:
        figure = _assembled(beast, frame)
        if frame == KNOCKED_OUT:
            frames.append(figure.upside_down().outlined().centred(WIDTH // 2, HEIGHT // 2))
            continue
        if frame == 1:
            figure = figure.moved(0, 1) if beast.hover else breathing(figure, bottom - 4)
        figure = figure.leaned(_LEAN[frame], bottom).moved(dx, dy)
        lunge = max(_LUNGE[frame], 1 - figure.box()[0])
        lunge = min(lunge, WIDTH - 2 - figure.box()[2])
        figure = figure.moved(lunge, 0).outlined()
        if beast.afloat:
            far, near = ripples(_CENTRE + lunge, GROUND - 1, radius + 1, frame)
            figure = far + figure + near
        else:
            figure = oval(_CENTRE + lunge, GROUND, radius, 2, "_") + figure
        if frame in STRIKE:
            effect = beast.effect[frame - STRIKE[0]].mirrored()
            x = max(beast.muzzle[0] + dx + lunge - 1, -effect.box()[0])
            figure = figure + effect.moved(x, beast.muzzle[1] + dy)
        frames.append(figure)
    return frames
