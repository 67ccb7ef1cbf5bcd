"""Paints the island as one picture and cuts it into the tile map."""

from PIL import Image

from . import cliffs, dressing, land, sea, tilemap
from .geography import Survey


def save_map():
    survey = Survey()
    pixels = sea.paint(survey)
    land.paint(pixels, survey)
    cliffs.paint(pixels, survey)
    picture = Image.fromarray(pixels)
    dressing.scatter(picture, survey)
    tilemap.save(picture)
