"""Lays out each pirate's body sheet and head sheet."""

from dataclasses import replace

from common.export import save_sprite, sheet

from .combat import battle_frames
from .crew import CREW
from .figure import FEET_X, TILE, Pose, contact_shadow, head, posed
from .pixels import Pixels
from .weapons import WEAPONS

COLUMNS = ROWS = 16
HEAD_WIDTH, HEAD_HEIGHT = 22, 24

# The first step stands square, because portraits show it.
_WALK = (
    Pose(),
    Pose(lead_hand=(0, 2), rear_hand=(-3, 2), lead_foot=(2, -1), rear_foot=(-1, 0), body=(0, 1)),
    Pose(),
    Pose(lead_hand=(3, 2), rear_hand=(1, 3), lead_foot=(-1, 0), rear_foot=(2, -1), body=(0, 1)),
)


def _walk(person, from_behind, leftwards):
    for pose in _WALK:
        figure = posed(person, replace(pose, from_behind=from_behind), sun=1 if leftwards else -1)
        yield contact_shadow() + (figure.mirrored(2 * FEET_X) if leftwards else figure)


def _battle_tiles(weapon_number):
    """Two weapons share a row: the even one starts at column 0 and dies in 13, the odd one at 6 and 14."""
    row = (weapon_number // 2 + 1) * COLUMNS
    if weapon_number % 2:
        return [*range(row + 6, row + 12), row + 14]
    return [*range(row, row + 6), row + 13]


def body_tiles(person):
    tiles = [frame for from_behind in (False, True) for leftwards in (True, False)
             for frame in _walk(person, from_behind, leftwards)]
    tiles += [Pixels()] * (COLUMNS * ROWS - len(tiles))
    for number, weapon in WEAPONS.items():
        for index, frame in zip(_battle_tiles(number), battle_frames(person, weapon)):
            tiles[index] = frame
    return tiles


def head_tiles(person):
    """A head that bobs with pleasure on the roof of the building it visits."""
    beats = (("", 0), ("happy", 1), ("happy", 0), ("", 1))
    return [head(person, mood).where(lambda _, y: y < 13).outlined().moved(1, 9 + dip) for mood, dip in beats]


def build():
    for name, person in CREW.items():
        save_sprite(sheet([tile.image(TILE, TILE) for tile in body_tiles(person)], COLUMNS), f"{name}.png")
        save_sprite(sheet([tile.image(HEAD_WIDTH, HEAD_HEIGHT) for tile in head_tiles(person)], 4), f"{name}Head.png")
