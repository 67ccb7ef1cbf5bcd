"""The interface and the painted views: windows, buttons, bars, icons, title, menu and battle sites."""

from common.export import ASSETS, save_sprite, save_upright

from . import (arrival, battlefields, buttons, formation, hud, icons, marks, menu, portraits, title, voyage,
               windows)

SPRITE_MODULES = (windows, buttons, hud, icons, marks, portraits, formation, voyage, battlefields, menu)


def build():
    for module in SPRITE_MODULES:
        for name, image in module.pictures():
            save_sprite(image, f"{name}.png")
    save_sprite(title.title(), "mainMenuBackgroundLayer2.png")
    save_upright(title.application_icon(), "bosunvale.png")
    arrival.start_picture().save(ASSETS / "gibbet_message_scene.jpg", quality=92, subsampling=0)
