"""Pirates, enemies, items, event pictures and the small creatures of the island and the menu."""

from . import pirates


def build():
    for family in (pirates,):
        family.build()
