"""Renders and writes everything that the game draws on top of the island map."""

from PIL import ImageOps

from common.export import save_sprite, sheet

from . import icons, markers, roads
from .models.decorations import DECORATIONS
from .models.flora import SCENERY
from .models.houses import HOUSES
from .models.pleasures import CAMPFIRE_FRAMES, PLEASURES, campfire
from .models.ships import FRAMES, SHIPS, ship
from .models.trades import TRADES
from .render import picture_of

# These join their road up-left, which makes the game mirror them.
MIRRORED_IN_GAME = ("buildingHarbor", "buildingShipyard")

SHIP_TILE = {"size": (112, 112), "origin": (50, 82), "shadow_reach": 46}


def _looping(frames):
    """The game's plain animation leaves out a sheet's last tile."""
    return frames + frames[:1]


def _save_structures():
    for name, build in (HOUSES | TRADES | PLEASURES | DECORATIONS | SCENERY).items():
        picture = picture_of(build)
        save_sprite(icons.menu_icon(picture), f"{name}Icon.png")
        if build is campfire:
            frames = _looping([picture_of(campfire, frame) for frame in range(CAMPFIRE_FRAMES)])
            picture = sheet(frames, len(frames))
        save_sprite(ImageOps.mirror(picture) if name in MIRRORED_IN_GAME else picture, f"{name}.png")


def _save_roads():
    tiles = [roads.road_tile(mask) for mask in range(16)]
    save_sprite(sheet(tiles, 4), "road.png")
    save_sprite(icons.ground_icon(tiles[10]), "roadIcon.png")
    save_sprite(roads.boardwalk(), "harborRoad.png")


def _save_ships():
    """One row moored, one under way; the game mirrors each tile."""
    for number in range(len(SHIPS)):
        tiles = []
        for sailing in (False, True):
            tiles += _looping([picture_of(ship, number, frame, sailing, **SHIP_TILE) for frame in range(FRAMES)])
        save_sprite(sheet([ImageOps.mirror(tile) for tile in tiles], FRAMES + 1), f"ship{number:02}.png")
        save_sprite(icons.ship_icon(tiles[0]), f"mini-ship{number:02}.png")


def _save_markers():
    frames = _looping([markers.construction(frame) for frame in range(markers.CONSTRUCTION_FRAMES)])
    save_sprite(sheet(frames, 4), "house_construction.png")
    save_sprite(markers.delete_marker(), "deletePanel.png")
    save_sprite(markers.bare_ground(), "empty.png")
    save_sprite(markers.trash_can(), "trashcan.png")
    save_sprite(markers.plant_bonus(), "plant_bonus.png")


def save_all():
    _save_structures()
    _save_roads()
    _save_ships()
    _save_markers()
