"""The one palette of the game, as ramps that run from shadow to light."""


def _ramp(*codes):
    return tuple(tuple(bytes.fromhex(code)) + (255,) for code in codes)


CLEAR = (0, 0, 0, 0)

INK = _ramp("241424", "3d2335")
WOOD = _ramp("4f2b27", "74432c", "9c6236", "c48a4a", "e0b26a")
SAND = _ramp("c9a06a", "e6c88c", "f5e2b0", "fff5d9")
GRASS = _ramp("1f4a3a", "2f6d3c", "4d9440", "7bb84a", "b3d862")
SEA = _ramp("1b2f5c", "1f5390", "2580b8", "35b0cc", "7fdcd8", "cdf5ee")
STONE = _ramp("3c3a52", "5c5c74", "868698", "b3b2ba", "dedad6")
RED = _ramp("6b1f33", "a62f38", "d9503c", "f28a5a")
GOLD = _ramp("b5651d", "e69a28", "fac83c", "fff08a")
SKIN = _ramp("6e3f32", "a5673f", "dc9a6c", "f7c79a")
VIOLET = _ramp("3f2a63", "6b3f94", "a565bd")
PINK = _ramp("d45a8a", "f7a1b8")
TEAL = _ramp("17605f", "279487", "56c7a0")
WHITE = _ramp("ffffff")

RAMPS = (INK, WOOD, SAND, GRASS, SEA, STONE, RED, GOLD, SKIN, VIOLET, PINK, TEAL, WHITE)

# Contact shadows are the ink colour, seen through.
SHADOW = INK[0][:3] + (72,)
