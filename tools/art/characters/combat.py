"""The seven battle frames of a person with a weapon: two of guard, four of attack, one knocked out."""

from . import effects
from .figure import TILE, Pose, contact_shadow, lead_hand, posed
from .pixels import Pixels, grid
from .weapons import SHOOT, SWING, THRUST

_BRACED = {"lead_foot": (1, 0), "rear_foot": (-1, 0), "mood": "fierce"}
_LUNGING = {"lead_foot": (3, 0), "rear_foot": (-2, 0), "mood": "shout"}

_GUARD = (Pose(lead_hand=(3, 2), rear_hand=(0, 3), **_BRACED),
          Pose(lead_hand=(3, 2), rear_hand=(0, 2), body=(0, 1), **_BRACED))
_KNOCKED_OUT = Pose(lead_hand=(4, -1), rear_hand=(-3, -1), lead_foot=(3, -2), rear_foot=(-2, -1), mood="out")
_STARS = grid(".l. lyl .l.", 21, 3) + grid("l", 26, 7)

# Each step of an attack is a pose and the way the weapon is held in it.
_ATTACKS = {
    SWING: (
        (Pose(lead_hand=(4, -4), rear_hand=(-2, 1), nod=(-1, 0), **_BRACED), "upright"),
        (Pose(lead_hand=(3, -2), rear_hand=(-2, 2), body=(1, 0), **_LUNGING), "slanted"),
        (Pose(lead_hand=(2, 2), rear_hand=(-3, 0), body=(1, 1), nod=(1, 0), **_LUNGING), "level"),
        (Pose(lead_hand=(2, 2), rear_hand=(-1, 3), **_BRACED), "level"),
    ),
    THRUST: (
        (Pose(lead_hand=(-3, 2), rear_hand=(-2, 2), nod=(-1, 0), **_BRACED), "level"),
        (Pose(lead_hand=(1, 1), rear_hand=(-2, 1), body=(1, 1), **_LUNGING), "level"),
        (Pose(lead_hand=(1, 0), rear_hand=(-3, -1), body=(2, 1), nod=(1, 0), **_LUNGING), "level"),
        (Pose(lead_hand=(0, 2), rear_hand=(-1, 3), **_BRACED), "level"),
    ),
    SHOOT: (
        (Pose(lead_hand=(-1, 1), rear_hand=(3, 2), **_LUNGING), "level"),
        (Pose(lead_hand=(-2, 1), rear_hand=(-2, 0), nod=(-1, 0), **_LUNGING), "kicked"),
        (Pose(lead_hand=(0, 2), rear_hand=(-2, 2), **_BRACED), "kicked"),
        (Pose(lead_hand=(1, 2), rear_hand=(0, 3), **_BRACED), "level"),
    ),
}


def _held(weapon, grip):
    return {"slanted": weapon.slanted, "level": weapon.level, "upright": weapon.level.turned(),
            "kicked": weapon.level.tilted(-0.25, 0)}[grip]


def _effect(weapon, step, hand, held):
    """What shows beside the weapon in this step of the attack."""
    tip_x = held.box()[2]
    tip_rows = [y for x, y in held if x == tip_x]
    tip_y = hand[1] + sum(tip_rows) // len(tip_rows)
    tip_x += hand[0]
    if weapon.style == SHOOT and step < 2:
        return weapon.shot[step].moved(min(tip_x + 1, TILE - 7), tip_y)
    if weapon.style == SWING and step == 2:
        return effects.swing_trail(*hand, tip_x - hand[0] + 1)
    if weapon.style == THRUST and step == 2:
        return grid("CC.WWWW", tip_x - 7, tip_y - 4) + grid("C.WWW", tip_x - 6, tip_y + 4)
    return Pixels()


def battle_frames(person, weapon, sun=-1):
    ready = weapon.level if weapon.style == SHOOT else weapon.slanted
    frames = [contact_shadow() + posed(person, pose, ready, sun=sun) for pose in _GUARD]
    for step, (pose, grip) in enumerate(_ATTACKS[weapon.style]):
        held = _held(weapon, grip)
        figure = posed(person, pose, held, sun=sun)
        effect = _effect(weapon, step, lead_hand(person, pose), held)
        frames.append(contact_shadow() + (figure + effect if weapon.style == SHOOT else effect + figure))
    frames.append(posed(person, _KNOCKED_OUT, ready, sun=sun) + _STARS)
    return frames
