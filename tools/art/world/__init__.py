"""The island and everything built on it or moored beside it."""

from . import island, sprites


def build():
    sprites.save_all()
    island.save_map()
