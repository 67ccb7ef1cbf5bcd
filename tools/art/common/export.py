"""Writes finished pictures into assets/."""

from pathlib import Path

from PIL import Image, ImageOps

ASSETS = Path(__file__).resolve().parents[3] / "assets"


def sheet(tiles, columns):
    """Lays equal tiles out left to right, then downwards: the order in which the game numbers them."""
    width, height = tiles[0].size
    rows = -(-len(tiles) // columns)
    image = Image.new("RGBA", (columns * width, rows * height))
    for index, tile in enumerate(tiles):
        image.paste(tile, (index % columns * width, index // columns * height))
    return image


def save_upright(image, name):
    """For what the game draws with a negative vertical scale."""
    image.save(ASSETS / name, optimize=True)


def save_sprite(image, name):
    """A sprite shows a file's first row at its lower edge, so an upright picture is stored flipped."""
    save_upright(ImageOps.flip(image), name)
