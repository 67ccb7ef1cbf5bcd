"""A person as a set of parts, and the puppet that poses them. Everyone is drawn facing right."""

from dataclasses import dataclass, field

from .faces import EXPRESSIONS, FAIR, SKULL
from .pixels import DARKER, Pixels, block, grid, line, oval

TILE = 32
FEET_X, FEET_Y = 11, 30
_FACE_HEIGHT = 10


@dataclass(frozen=True)
class Person:
    """Head parts share one frame: the face fills columns 4 to 15 and rows 0 to 9."""

    hat: Pixels  # with the hair that shows under it
    torso: Pixels
    hair: str  # the colour of the back of the head; empty for the bald
    sleeve: str
    trousers: str  # empty for someone who floats
    boots: str = "2"
    legs: int = 4
    skin: str = FAIR
    mood: str = "calm"
    face: Pixels = field(default_factory=Pixels)  # beard, mask or spectacles: seen from the front only
    tail: Pixels = field(default_factory=Pixels)  # hangs behind the head
    back: Pixels = field(default_factory=Pixels)  # seen from behind only
    emblem: tuple = ("", "")  # colours of the hat, and what replaces them from behind
    expressions: dict = field(default_factory=lambda: EXPRESSIONS)


@dataclass(frozen=True)
class Pose:
    """Hands are offsets from their shoulders, feet from where they stand. The lead side is the right of the tile."""

    lead_hand: tuple = (1, 3)
    rear_hand: tuple = (-1, 3)
    lead_foot: tuple = (0, 0)
    rear_foot: tuple = (0, 0)
    body: tuple = (0, 0)
    nod: tuple = (0, 0)
    mood: str = ""
    from_behind: bool = False


def head(person, mood="", from_behind=False, sun=-1):
    skull = SKULL.swapped(FAIR, person.skin)
    hat, tail = person.hat.lit(sun), person.tail.lit(sun)
    if from_behind:
        if person.hair:
            hair = block(4, 0, 12, 9, person.hair).within(SKULL).where(lambda x, y: x < 14 or y < 5).lit(sun)
            skull = skull + hair + hair.where(lambda x, y: x % 3 == 0 and y > 4 + x % 2).darkened()
        return skull.shaded_by(person.hat.swapped(*person.emblem).lit(sun)) + tail.moved(2, 0) + person.back
    features = person.expressions[mood or person.mood]
    if person.skin != FAIR:
        features = features.swapped("DoE", "1" + person.skin[1] * 2)
    return tail + skull.shaded_by(hat) + features + person.face + hat


def _torso(person, from_behind, sun):
    torso = person.torso
    if from_behind:
        # Belts and stripes run round the body, so each row takes the colour of its flank.
        flank = {y: torso[x + 1, y] for x, y in sorted(torso, reverse=True) if (x + 1, y) in torso}
        torso = Pixels({(x, y): flank.get(y, letter) for (x, y), letter in torso.items()})
    return torso.lit(sun)


def _leg(person, hip, foot):
    if not person.trousers:
        return Pixels()
    x, y = hip[0] + foot[0], FEET_Y - 2 + foot[1]
    trousers = line(hip, (x, y - 1), person.trousers, 3).where(lambda _, row: row < y)
    return trousers + grid("333 2333", x, y).swapped("32", person.boots + DARKER.get(person.boots, person.boots))


def _arm(person, shoulder, hand):
    fist = grid("ee eE", *hand).swapped(FAIR, person.skin)
    return line(shoulder, hand, person.sleeve, 2) + fist, fist


def _offset(point, by):
    return point[0] + by[0], point[1] + by[1]


def _frame(person, pose):
    """The torso's left, top and right in the tile."""
    _, _, right, bottom = person.torso.box()
    left = FEET_X - (right + 1) // 2 + pose.body[0]
    return left, FEET_Y - person.legs - bottom - 1 + pose.body[1], left + right


def lead_hand(person, pose):
    _, top, right = _frame(person, pose)
    return _offset((min(right - 1, FEET_X + 4 + pose.body[0]), top + 1), pose.lead_hand)


def posed(person, pose, held=None, held_behind=False, sun=-1):
    """The outlined figure. `held` has its grip at the origin and goes into the lead hand."""
    left, top, right = _frame(person, pose)
    hip_y = FEET_Y - person.legs - 2
    stance = 1 if right - left > 11 else 0
    legs = _leg(person, (FEET_X + 1 + stance, hip_y), pose.lead_foot).covered_by(
        _leg(person, (FEET_X - 4 - stance, hip_y), pose.rear_foot))

    hand = lead_hand(person, pose)
    lead_arm, fist = _arm(person, (right - 1, top + 1), hand)
    rear_arm, _ = _arm(person, (left, top + 1), _offset((left, top + 1), pose.rear_hand))
    tool = held.moved(*hand) if held else Pixels()

    figure = tool.covered_by(lead_arm) if held_behind else lead_arm
    figure = (figure + legs).shaded_by(_torso(person, pose.from_behind, sun).moved(left, top))
    figure = figure + figure.within(rear_arm.moved(1, 0)).darkened() + rear_arm
    neck = _offset((FEET_X - 10 + pose.body[0], top - _FACE_HEIGHT), pose.nod)
    figure = figure.shaded_by(head(person, pose.mood, pose.from_behind, sun).moved(*neck))
    if held and not held_behind:
        figure = figure.covered_by(tool)
    if held or pose.lead_hand[0] > 1:
        figure = figure + fist
    return figure.outlined()


def contact_shadow():
    return oval(FEET_X, FEET_Y, 8, 2, "_")
