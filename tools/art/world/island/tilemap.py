"""Cuts the island's picture into tiles and writes them as a map that Tiled opens."""

import base64
import struct
import zlib

import numpy as np
from PIL import Image

from common.export import ASSETS, save_upright, sheet

TILE = 32
TILESET_COLUMNS = 48
TILESET = "islandTiles.png"

TEMPLATE = """<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" renderorder="right-down" width="{columns}" height="{rows}" \
tilewidth="{tile}" tileheight="{tile}">
 <tileset firstgid="1" name="island" tilewidth="{tile}" tileheight="{tile}" \
spacing="2" margin="1" tilecount="{count}" columns="{across}">
  <image source="{source}" width="{width}" height="{height}"/>
 </tileset>
 <layer name="ground" width="{columns}" height="{rows}">
  <data encoding="base64" compression="zlib">{data}</data>
 </layer>
</map>
"""


def _with_border(tile):
    """Repeats the rim, so that smoothing never draws in the colours of the next tile in the set."""
    return Image.fromarray(np.pad(np.array(tile), ((1, 1), (1, 1), (0, 0)), "edge"))


def save(picture):
    tiles, numbers, cells = [], {}, []
    for top in range(0, picture.height, TILE):
        for left in range(0, picture.width, TILE):
            tile = picture.crop((left, top, left + TILE, top + TILE))
            if tile.tobytes() not in numbers:
                tiles.append(_with_border(tile))
                numbers[tile.tobytes()] = len(tiles)
            cells.append(numbers[tile.tobytes()])
    tileset = sheet(tiles, TILESET_COLUMNS)
    save_upright(tileset, TILESET)
    text = TEMPLATE.format(
        columns=picture.width // TILE,
        rows=picture.height // TILE,
        tile=TILE,
        count=TILESET_COLUMNS * (tileset.height // tiles[0].height),
        across=TILESET_COLUMNS,
        source=TILESET,
        width=tileset.width,
        height=tileset.height,
        data=base64.b64encode(zlib.compress(struct.pack(f"<{len(cells)}I", *cells), 9)).decode(),
    )
    (ASSETS / "gameSceneB64.tmx").write_text(text)
