"""The icons of the item catalogue."""

from common.export import save_sprite

from . import wearables
from .weapons import WEAPONS

SIZE = 16


def icons():
    """File stem and picture of every item."""
    drawings = {f"weapon{number:02}": weapon.slanted for number, weapon in WEAPONS.items()}
    slots = {"head": wearables.HEAD, "body": wearables.BODY, "handFeet": wearables.HAND_FEET,
             "pocket": wearables.POCKET}
    for slot, pieces in slots.items():
        drawings |= {f"{slot}{number:02}": piece.lit() for number, piece in enumerate(pieces, 1)}
    return {f"item_{name}": art.outlined().centred(SIZE // 2, SIZE // 2) for name, art in drawings.items()}


def build():
    for name, icon in icons().items():
        save_sprite(icon.image(SIZE, SIZE), f"{name}.png")
