"""Attacks. The blow lands early, so that it keeps up with the animation."""
from .voices import (bubble, buzz, clang, crackle, glide, knock, layer, noise, overdrive, scatter, swell,
                     thud, whoosh)


def weapon_knife():
    return layer((0, 0.7, whoosh(0.1, 2200, 5200)), (0.07, 1, noise(0.09, 1500, 6500)),
                 (0.07, 0.5, clang(3100, 0.16)), (0.075, 0.6, thud(220, 0.08)))


def weapon_pistol():
    """The flint falls, then the powder cracks."""
    shot = layer((0, 1, noise(0.22, 500, 6000)), (0, 0.7, thud(190, 0.16)))
    return layer((0, 0.3, clang(1900, 0.04)), (0.045, 1, overdrive(shot, 3)), (0.06, 0.15, noise(0.5, 400, 2200)))


def weapon_gun():
    """A musket, echoing off the cliffs."""
    shot = overdrive(layer((0, 1, noise(0.45, 180, 3200)), (0, 0.9, thud(105, 0.32))), 4)
    return layer((0, 1, shot), (0.21, 0.25, noise(0.55, 200, 1400)),
                 (0.08, 0.1, glide(0.35, 3200, 1900, 1400, envelope=swell)))


def weapon_canon():
    blast = layer((0, 1, thud(58, 0.9)), (0, 0.9, noise(1.3, 60, 650)), (0, 0.5, noise(0.18, 500, 4000)))
    return layer((0, 1, overdrive(blast, 4)), (0.25, 0.1, scatter(0.55, 8, lambda size: knock(250 + 500 * size), 30)))


def weapon_punch1():
    blow = layer((0, 1, thud(125, 0.2)), (0, 0.7, noise(0.06, 700, 3200)))
    return layer((0, 0.3, whoosh(0.08, 600, 1300)), (0.06, 1, overdrive(blow, 2.5)))


def weapon_punch2():
    blow = layer((0, 1, thud(88, 0.3)), (0, 0.8, knock(260, 0.16)), (0.01, 0.4, crackle(0.05, 5, 31)))
    return layer((0, 0.35, whoosh(0.14, 350, 900, 500)), (0.11, 1, overdrive(blow, 3)))


def weapon_sword1():
    """Blade on blade."""
    return layer((0, 0.5, whoosh(0.11, 900, 2600)), (0.08, 1, clang(1260, 0.55)), (0.083, 0.7, clang(1710, 0.4)),
                 (0.08, 0.5, noise(0.07, 2000, 9000)))


def weapon_sword2():
    """A wide slash that scrapes along the edge."""
    return layer((0, 0.9, whoosh(0.2, 700, 2300, 1100)), (0.12, 0.8, clang(970, 0.3)),
                 (0.13, 0.55, whoosh(0.22, 3200, 6000)), (0.26, 0.3, clang(2250, 0.35)))


def weapon_electric():
    arc = buzz(0.45, (120, 70, 150, 60, 135, 90, 55), (900, 2400, 4800))
    return layer((0, 0.6, glide(0.2, 3800, 900, 300)), (0, 0.7, overdrive(arc, 4)), (0, 0.8, crackle(0.45, 26, 32)))


def weapon_spit():
    return layer((0, 0.7, glide(0.05, 420, 170)), (0.015, 0.8, whoosh(0.14, 3600, 1500)),
                 (0.17, 1, noise(0.18, 450, 2600)),
                 (0.17, 0.7, scatter(0.16, 6, lambda size: bubble(400 + 700 * size, 0.06), 33)))


def weapon_fire():
    return layer((0, 0.6, thud(85, 0.25)), (0, 1, whoosh(0.55, 280, 950, 420)), (0, 0.6, noise(0.75, 120, 2400, swell)),
                 (0.15, 0.5, crackle(0.6, 18, 34)))


EFFECTS = [weapon_knife, weapon_pistol, weapon_gun, weapon_canon, weapon_punch1, weapon_punch2, weapon_sword1,
           weapon_sword2, weapon_electric, weapon_spit, weapon_fire]
