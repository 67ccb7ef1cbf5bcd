"""The pictures of the island's ten festivities, staged with the crew."""

from dataclasses import replace

from PIL import Image

from common.export import save_sprite

from . import crew, scenery
from .figure import FEET_X, FEET_Y, Pose, contact_shadow, posed
from .pixels import Pixels, block, curve, grid, line, oval
from .scenery import DAY, DUSK, NIGHT, SIZE, beach, cloud, palm, planks, pole, sea, sky, table
from .weapons import WEAPONS

# The event window shows the picture at a fifth of its size.
ENLARGEMENT = 5

_STAND = Pose()
_CHEER = Pose(lead_hand=(4, -4), rear_hand=(-4, -4), mood="happy")
_HOLD_OUT = Pose(lead_hand=(4, 1), mood="happy")
_DANCE = Pose(lead_hand=(5, -1), rear_hand=(-4, -2), rear_foot=(-2, -2), mood="happy")
_MARCH = Pose(lead_hand=(3, 1), rear_hand=(-2, 2), lead_foot=(3, -2), rear_foot=(-1, 0), mood="happy")
_STRAIN = Pose(lead_hand=(7, -1), rear_hand=(-2, 2), rear_foot=(-2, 0), nod=(1, 0), mood="shout")
_CLIMB = Pose(lead_hand=(4, -5), rear_hand=(-3, -1), lead_foot=(1, -2), mood="happy")
_HURL = Pose(lead_hand=(5, -4), rear_hand=(-3, 1), lead_foot=(2, 0), rear_foot=(-3, -2), mood="shout")


def _actor(person, x, y, pose=_STAND, held=None, leftwards=False, grounded=True):
    """Standing with the feet at (x, y)."""
    figure = posed(person, pose, held, sun=1 if leftwards else -1)
    if grounded:
        figure = contact_shadow() + figure
    return (figure.mirrored(2 * FEET_X) if leftwards else figure).moved(x - FEET_X, y - FEET_Y)


def _seaside(colours, horizon=38, shore=50):
    return sky(colours, horizon) + sea(horizon, shore + 2) + beach(shore)


def _tavern():
    window = (block(32, 14, 20, 16, "N") + grid("..99 .99 .99 ..99 . . ..........l . .l", 35, 16)
              + block(41, 14, 2, 16, "4") + block(32, 22, 20, 1, "4")).outlined("5").outlined()
    beams = block(8, 0, 4, 56, "3").lit() + block(72, 0, 4, 56, "3").lit()
    return planks(0, 56, "123") + beams + window + planks(56, SIZE, "345")


def fish_fry():
    spit = pole((27, 52), (27, 74)) + pole((58, 52), (58, 74)) + line((24, 54), (63, 54), "x").outlined()
    smoke = grid("..x .x .x ..x ...x ...x ..x", 38, 38) + grid(".x x x .x ..x .x", 46, 36)
    return [_seaside(DUSK), oval(60, 38, 8, 8, "l").where(lambda _, y: y < 38), palm(12, 54, 36), spit, smoke,
            scenery.FIRE.moved(37, 62), scenery.BIG_FISH.moved(31, 49),
            _actor(crew.MAMA_SAFFRON, 14, 78, _HOLD_OUT), _actor(crew.PIP, 71, 79, _CHEER, leftwards=True)]


def arm_wrestling():
    fists = grid(".EEee EEEeee EdEeEe .Edee").outlined().moved(39, 57)
    return [_tavern(), scenery.lanterns(3, 3), _actor(crew.FUSE, 14, 58, _CHEER),
            _actor(crew.QUILL, 70, 58, _CHEER, leftwards=True), _actor(crew.BIG_MINNOW, 27, 77, _STRAIN),
            _actor(crew.HARPOON_HILDE, 57, 77, _STRAIN, leftwards=True), scenery.BARREL.moved(33, 67),
            line((35, 65), (40, 60), "E", 3).outlined() + line((46, 65), (42, 60), "e", 3).outlined(), fists,
            grid("W...W...W .W..W..W", 38, 50), scenery.MUG.moved(7, 71), scenery.COINS.moved(71, 73)]


def rigging_race():
    ropes = Pixels()
    for foot in (2, 12, 22, 32, 52, 62, 72, 82):
        ropes.update(line((42 + (foot - 42) // 5, 22), (foot, 80), "2"))
    for y in range(28, 80, 6):
        reach = 8 + (y - 22) * 32 // 58
        ropes.update(line((42 - reach, y), (42 + reach, y), "3"))
    return [sky(DAY, 68), sea(68, SIZE), cloud(4, 14), cloud(60, 26), ropes, pole((41, 4), (41, 82)),
            scenery.JOLLY_FLAG.moved(45, 5), scenery.BARREL.moved(33, 18), planks(76, SIZE),
            _actor(crew.PIP, 27, 52, _CLIMB, grounded=False),
            _actor(crew.CAPTAIN_WOMAN, 60, 70, replace(_CLIMB, mood="shout"), leftwards=True, grounded=False)]


def dice_evening():
    five = ((0, 0), (2, 0), (1, 1), (0, 2), (2, 2))
    return [_tavern(), scenery.lanterns(3, 3), _actor(crew.DOC_FATHOM, 18, 66),
            _actor(crew.MADAME_MARISOL, 42, 63, _CHEER), _actor(crew.BARNACLE_BESS, 66, 64, _HURL, leftwards=True),
            block(6, 62, 72, 13, "G").lit().outlined("4").outlined("3").outlined(),
            block(10, 78, 4, 4, "2").outlined() + block(70, 78, 4, 4, "2").outlined(),
            scenery.die(five).moved(30, 64), scenery.die(((0, 0), (1, 1), (2, 2))).moved(44, 62),
            scenery.COINS.moved(59, 66), scenery.COINS.moved(67, 63), scenery.MUG.moved(12, 63)]


def raft_regatta():
    buoy = grid("..yyy ..yyyyy ..y ..x .rrr .WWW rrrrr").outlined() + grid("CWWCWWC", -1, 7)
    return [sky(DAY, 26), sea(26, SIZE), cloud(52, 9), cloud(-2, 14), scenery.bunting(2, 4),
            scenery.raft("g").moved(24, 48), _actor(crew.OLD_MOSSBACK, 18, 49, _HOLD_OUT, grounded=False),
            buoy.moved(70, 32), scenery.raft("r").moved(58, 73),
            _actor(crew.CAPTAIN, 50, 74, _CHEER, grounded=False), buoy.moved(14, 66)]


def coconut_feast():
    heap = Pixels()
    for x, y in ((33, 63), (39, 63), (45, 63), (36, 58), (42, 58), (39, 53)):
        heap = heap + scenery.COCONUT.moved(x, y)
    cup = scenery.COCONUT_CUP.moved(0, -6)
    return [_seaside(DAY), cloud(33, 20), palm(12, 56, 38), palm(68, 54, 38), table(26, 66, 32, "9"), heap,
            _actor(crew.OLD_MOSSBACK, 15, 78, _HOLD_OUT, cup),
            _actor(crew.BARNACLE_BESS, 70, 78, _HOLD_OUT, cup, leftwards=True)]


def cannonball_toss():
    flight = Pixels({(round(x), round(y)): "W" for x, y in curve(((30, 50), (36, 22), (52, 22)), 9)})
    target = Pixels()
    for radius, letter in ((11, "r"), (8, "W"), (5, "r"), (2, "y")):
        target = target + oval(67, 71, radius, radius / 2.2, letter)
    return [_seaside(DAY), cloud(6, 12), cloud(62, 8), flight.outlined("b"), scenery.CANNONBALL.moved(55, 20), target,
            _actor(crew.FUSE, 66, 59, _CHEER, leftwards=True), _actor(crew.BIG_MINNOW, 19, 74, _HURL),
            *(scenery.CANNONBALL.moved(x, y) for x, y in ((34, 73), (41, 73), (37, 68)))]


def masked_ball():
    floor = Pixels({(x, y): "48"[((x + y) // 8 + y // 5) % 2] for x in range(SIZE) for y in range(54, SIZE)})
    drape = Pixels({(x, y): "RrRM"[x * 12 // (16 - min(y, 40) // 4) % 4]
                    for y in range(56) for x in range(16 - min(y, 40) // 4)}).outlined() + block(0, 40, 7, 2, "y")
    gold_mask = crew.LADY_VESPER.face.where(lambda _, y: y < 8).swapped("Z", "y")
    partner = replace(crew.TWO_TUNE_TOMAS, face=crew.TWO_TUNE_TOMAS.face + gold_mask, tail=Pixels())
    emblem = grid("""
        p...............p
        pp.u.........u.pp
        .yyuu.......uuyy
        .yllyyyy.yyyyyyY
        .ylNNNyyryyNNNyY
        ..yNNNNyyyNNNNY
        ...yyyyY.YyyYY
    """, 34, 21).outlined()
    return [sky(NIGHT, 54), floor, drape, drape.mirrored(SIZE), scenery.lanterns(4, 5), emblem,
            _actor(crew.LADY_VESPER, 31, 74, replace(_DANCE, mood="calm")),
            _actor(partner, 53, 74, replace(_DANCE, mood="calm"), leftwards=True),
            scenery.NOTE.moved(15, 50), scenery.NOTE.moved(66, 44)]


def moon_shanty():
    moonlight = Pixels()
    for y, reach in ((43, 9), (45, 6), (47, 8), (49, 4), (51, 5)):
        moonlight.update(block(42 - reach, y, 2 * reach, 1, "8"))
    fiddler = replace(crew.TWO_TUNE_TOMAS, tail=Pixels())
    return [sky(NIGHT, 42), scenery.moon(42, 21, 14), sea(42, 56, "NnB"), moonlight, beach(55, "zS"),
            oval(43, 74, 27, 8, "6"), oval(43, 74, 16, 5, "7"), scenery.FIRE.moved(37, 63),
            _actor(fiddler, 17, 76, _HOLD_OUT, scenery.FIDDLE.moved(-3, -6)),
            _actor(crew.HARPOON_HILDE, 67, 76, _CHEER, leftwards=True),
            *(scenery.NOTE.moved(x, y) for x, y in ((10, 32), (19, 22), (64, 34), (72, 24)))]


def grand_parade():
    return [_seaside(DAY, 34, 42), scenery.bunting(3, 5), palm(72, 46, 24), pole((29, 18), (29, 52)),
            scenery.JOLLY_FLAG.mirrored().moved(27, 18), _actor(crew.BIG_MINNOW, 20, 62, _MARCH),
            _actor(crew.CAPTAIN_WOMAN, 46, 61, _CHEER), _actor(crew.PIP, 13, 80, _MARCH, scenery.DRUM.moved(-3, 0)),
            _actor(crew.MAMA_SAFFRON, 36, 80, _MARCH), _actor(crew.CAPTAIN, 61, 79, _MARCH, WEAPONS[22].slanted),
            scenery.confetti(12, 44)]


SCENES = (fish_fry, arm_wrestling, rigging_race, dice_evening, raft_regatta, coconut_feast, cannonball_toss,
          masked_ball, moon_shanty, grand_parade)


def picture(scene):
    """Layers are blended one by one, so that contact shadows darken the ground beneath them."""
    result = Image.new("RGBA", (SIZE, SIZE))
    for layer in (*scene(), scenery.picture_frame()):
        result.alpha_composite(layer.image(SIZE, SIZE))
    return result


def build():
    for number, scene in enumerate(SCENES, 1):
        enlarged = picture(scene).resize((SIZE * ENLARGEMENT,) * 2, Image.NEAREST)
        save_sprite(enlarged, f"event{number:02}.png")
