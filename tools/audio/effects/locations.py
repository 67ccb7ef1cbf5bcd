"""What is heard from a building when it is selected or finished."""
import instruments as band
from .voices import (bell, bubble, buzz, clang, clink, crackle, glide, knock, layer, noise, phrase, scatter,
                     swell, thud, whoosh)


def _gull(seconds, hertz):
    return buzz(seconds, (hertz * 0.7, hertz * 1.15, hertz, hertz * 0.88, hertz * 0.7), (1900, 3100))


def _bubbles(seconds, count, hertz, seed):
    return scatter(seconds, count, lambda size: bubble(hertz * (1 + 1.2 * size), 0.14 - 0.07 * size), seed)


def location_armory():
    """Mail rattles and a blade leaves its rack."""
    return layer((0, 0.7, scatter(0.22, 9, lambda size: clang(900 + 1300 * size, 0.1), 10)),
                 (0.2, 0.6, whoosh(0.26, 2400, 5200)), (0.4, 0.8, clang(1480, 0.6)))


def location_blacksmith():
    return layer((0, 1, clang(880, 0.6)), (0, 0.5, thud(150, 0.1)), (0.2, 0.35, clang(886, 0.25)),
                 (0.42, 1, clang(874, 0.8)), (0.42, 0.5, thud(150, 0.1)))


def location_campfire():
    return layer((0, 0.35, noise(1.1, 90, 600, swell)), (0, 1, crackle(1.0, 24, 11)),
                 (0.1, 0.45, phrase(band.GUITAR, "E3 B3 E4 G4 B4", 0.045, 0.8)))


def location_cocktail1():
    """Ice in a shaker, then the glass."""
    shakes = [(0.13 * n, 0.8, scatter(0.06, 6, lambda size: clink(1900 + 2200 * size, 0.05), 12 + n)) for n in range(4)]
    return layer(*shakes, (0.58, 0.7, clink(1760, 0.5)))


def location_cocktail2():
    """A cork pops and the bottle glugs."""
    glugs = [(0.18 + 0.1 * n, 0.7, bubble(280 + 45 * n, 0.14)) for n in range(6)]
    return layer((0, 1, glide(0.08, 900, 380)), (0, 0.4, noise(0.03, 700, 4000)), *glugs,
                 (0.2, 0.08, noise(0.7, 3000, 8000, swell)))


def location_diner1():
    """A frying pan and the service bell."""
    return layer((0, 0.6, clang(430, 0.2)), (0, 0.45, noise(0.85, 2800, 8000, swell)),
                 (0.05, 0.4, crackle(0.7, 40, 17)), (0.55, 0.7, clink(2350, 0.6)))


def location_diner2():
    """Cutlery on a plate, and three bites."""
    bites = [(0.3 + 0.19 * n, 0.9, layer((0, 1, crackle(0.07, 9, 19 + n)),
                                        (0, 0.7, buzz(0.14, (150, 115), (420, 950))))) for n in range(3)]
    return layer((0, 0.8, scatter(0.22, 3, lambda size: clang(1500 + 900 * size, 0.16), 18)), *bites)


def location_disco():
    beats = [(0.24 * n, 0.9, thud(70, 0.2)) for n in range(4)]
    hats = [(0.12 + 0.24 * n, 0.25, noise(0.11, 6000, 12000)) for n in range(4)]
    return layer(*beats, *hats, (0, 0.7, phrase(band.SLAP_BASS, "A1 A2 A1 A2 C2 C3 D2 D3", 0.12, 0.15)),
                 (0, 0.7, phrase(band.BRASS, "r A4+C5+E5 r A4+C5+E5 r r A4+D5+F#5", 0.12, 0.3)))


def location_harbor():
    return layer((0, 0.4, noise(1.3, 250, 2200, swell)), (0, 0.9, bell(930, 0.8)), (0.2, 0.9, bell(930, 0.9)),
                 (0.55, 0.5, _gull(0.3, 1250)), (0.88, 0.35, _gull(0.22, 1150)))


def location_house():
    """Two knocks, and the door opens."""
    return layer((0, 1, knock(210, 0.17)), (0.15, 0.9, knock(200, 0.17)),
                 (0.33, 0.35, buzz(0.36, (260, 390, 350, 520), (1100, 2200))))


def location_shipyard():
    """A winch, straining timber and a mallet."""
    ratchet = [(0.055 * n, 0.5, knock(900 + 25 * n, 0.05)) for n in range(7)]
    return layer(*ratchet, (0.2, 0.7, buzz(0.5, (30, 62, 41), (330, 720, 1300))),
                 (0.68, 1, knock(165, 0.28)), (0.88, 0.9, knock(175, 0.28)))


def location_spa():
    return layer((0, 0.6, noise(0.45, 600, 5000)), (0.04, 0.7, _bubbles(0.85, 20, 620, 23)),
                 (0.15, 0.7, phrase(band.HARP, "F4 A4 C5 E5 G5", 0.08, 0.6)))


def location_tavern():
    """Tankards meet over a scrap of squeezebox."""
    return layer((0, 0.9, clink(1130)), (0.025, 0.7, clink(1390)), (0, 0.6, knock(310)),
                 (0.14, 0.8, phrase(band.ACCORDION, "A4+D3 B4 C#5 D5+F#4+D3 r F#5+A4+D4", 0.1, 0.35)))


def location_witch1():
    """The cauldron, and a spell that rises from it."""
    return layer((0, 1, _bubbles(0.9, 12, 170, 24)), (0, 0.25, noise(1.0, 70, 350, swell)),
                 (0.3, 0.6, phrase(band.MUSIC_BOX, "C5 D5 F#5 G#5 A#5 D6", 0.07, 0.45)))


def location_witch2():
    """A cackle."""
    def syllable(seconds, hertz):
        return layer((0, 0.18, noise(0.06, 1500, 3500, swell)),
                     (0.02, 1, buzz(seconds, (hertz * 0.9, hertz * 1.12, hertz * 0.8), (820, 2100, 3200))))
    return layer((0, 1, syllable(0.24, 660)),
                 *[(0.27 + 0.115 * n, 0.95 - 0.1 * n, syllable(0.1, 640 - 42 * n)) for n in range(6)])


EFFECTS = [location_armory, location_blacksmith, location_campfire, location_cocktail1, location_cocktail2,
           location_diner1, location_diner2, location_disco, location_harbor, location_house,
           location_shipyard, location_spa, location_tavern, location_witch1, location_witch2]
