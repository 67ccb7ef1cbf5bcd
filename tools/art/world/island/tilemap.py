"""Cuts the island's picture into tiles and writes them as a map that Tiled opens."""

import base64
import struct
import zlib

import numpy as np
from PIL import Image

from common.export import ASSETS, save_upright, sheet

TILE = 32
TILESET_COLUMNS = 16
# The game holds a picture twice while it loads it, so several small sets need less memory than one large one.
TILES_PER_SET = 256

TILESET_TEMPLATE = """ <tileset firstgid="{first}" name="{name}" tilewidth="{tile}" tileheight="{tile}" \
spacing="2" margin="1" tilecount="{count}" columns="{across}">
  <image source="{name}.png" width="{width}" height="{height}"/>
 </tileset>
"""

TEMPLATE = """<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" renderorder="right-down" width="{columns}" height="{rows}" \
tilewidth="{tile}" tileheight="{tile}">
{tilesets} <layer name="ground" width="{columns}" height="{rows}">
  <data encoding="base64" compression="zlib">{data}</data>
 </layer>
</map>
"""


def _with_border(tile):
    """Repeats the rim, so that smoothing never draws in the colours of the next tile in the set."""
    return Image.fromarray(np.pad(np.array(tile), ((1, 1), (1, 1), (0, 0)), "edge"))


def _save_tileset(tiles, start):
    """Writes the picture of the set that begins at that tile, and returns its element of the map."""
    name = f"islandTiles{start // TILES_PER_SET + 1}"
    image = sheet(tiles[start:start + TILES_PER_SET], TILESET_COLUMNS)
    save_upright(image, f"{name}.png")
    return TILESET_TEMPLATE.format(first=start + 1, name=name, tile=TILE, across=TILESET_COLUMNS,
                                   count=TILESET_COLUMNS * (image.height // tiles[0].height),
                                   width=image.width, height=image.height)


def save(picture):
    tiles, numbers, cells = [], {}, []
    for top in range(0, picture.height, TILE):
        for left in range(0, picture.width, TILE):
            tile = picture.crop((left, top, left + TILE, top + TILE))
            if tile.tobytes() not in numbers:
                tiles.append(_with_border(tile))
                numbers[tile.tobytes()] = len(tiles)
            cells.append(numbers[tile.tobytes()])
    text = TEMPLATE.format(
        columns=picture.width // TILE,
        rows=picture.height // TILE,
        tile=TILE,
        tilesets="".join(_save_tileset(tiles, start) for start in range(0, len(tiles), TILES_PER_SET)),
        data=base64.b64encode(zlib.compress(struct.pack(f"<{len(cells)}I", *cells), 9)).decode(),
    )
    (ASSETS / "gameSceneB64.tmx").write_text(text)
