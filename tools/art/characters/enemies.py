"""Lays out each enemy's sheet."""

from common.export import save_sprite, sheet

from . import beast, bosses, combat
from .figure import TILE
from .land_beasts import LAND_BEASTS
from .sea_beasts import SEA_BEASTS
from .villains import VILLAINS

# An enemy is placed by the centre of its tile, so empty room on the left keeps a boss off the pirate it faces.
_BOSS_MARGIN = 16


def _villain_frames(person, weapon):
    """Lit from the right, so that the light is back on the left once they are turned to face the crew."""
    margin = (beast.WIDTH - TILE) // 2
    return [frame.mirrored(TILE + margin) for frame in combat.battle_frames(person, weapon, sun=1)]


def sheets():
    """Enemy number, frames, and the size of a frame."""
    ordinary = beast.WIDTH, beast.HEIGHT
    for number, creature in (SEA_BEASTS | LAND_BEASTS).items():
        yield number, beast.battle_frames(creature), ordinary
    for number, (person, weapon) in VILLAINS.items():
        yield number, _villain_frames(person, weapon), ordinary
    for number, frames in bosses.BOSSES.items():
        yield number, [frame.moved(_BOSS_MARGIN, 0) for frame in frames], (_BOSS_MARGIN + bosses.SIZE, bosses.SIZE)


def build():
    for number, frames, size in sheets():
        save_sprite(sheet([frame.image(*size) for frame in frames], len(frames)), f"enemy{number:02}.png")
