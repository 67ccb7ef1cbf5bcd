"""Pirates, enemies, items, event pictures and the small creatures of the island and the menu."""

from . import craft, enemies, events, items, pirates, wildlife


def build():
    for family in (pirates, enemies, items, events, wildlife, craft):
        family.build()
