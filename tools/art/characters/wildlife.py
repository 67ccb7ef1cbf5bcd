"""The island's crab and seagulls."""

from common.export import save_sprite, sheet

from .pixels import Pixels, grid, oval, symmetric

CRAB_SIZE = 28, 20
GULL_SIZE = 32, 32

_SHELL = symmetric("..rrrr .roooo roorrr rrrrMM .RR888", 6, 10).lit()
_EYES = grid("WW..WW KW..KW KW..KW .r..r", 9, 6)
_SHUT_EYES = grid(". . rr..rr .r..r", 9, 6)
_LEGS = (symmetric(".rrr.... rr.rr", 4, 14), symmetric("rrrr.... ..rr.r", 4, 14))
_PINCER = (grid("o..r o..r orrr .rrR ...Rr", 2, 7), grid(".or oorr orrr .rrR ...Rr", 2, 7))
_SAND_LINE = 16


def _crab(step=0, left=0, right=0, eyes=_EYES):
    """`left` and `right` lift and close a claw."""
    claws = _PINCER[left].moved(0, -left) + _PINCER[right].moved(0, -right).mirrored(24)
    return (_LEGS[step] + claws + _SHELL + eyes).outlined().moved(2, 0)


def _buried(depth, eyes=_EYES):
    mound = grid("....8999988 ..89988888877 .8888878877776 776777767766.66", 7, _SAND_LINE - 2)
    return _crab(eyes=eyes).moved(0, depth).where(lambda _, y: y < _SAND_LINE) + mound


def crab_tiles():
    """0 to 7 scuttle and snap; 8 to 13 hide in the sand, peep, and climb out."""
    idle = ((0, _crab()), (1, _crab(1, left=1)), (2, _crab()), (2, _crab(right=1)), (1, _crab(1, 1, 1)),
            (0, _crab(eyes=_SHUT_EYES)), (-1, _crab(1)), (0, _crab()))
    shadow = oval(14, _SAND_LINE, 8, 2, "_")
    spray = grid("8..................8 .. ..7..............7", 4, 9)
    return [(shadow + crab).moved(dx, 0) for dx, crab in idle] + [
        _buried(12), _buried(5), _buried(4, _EYES.mirrored(24)), _buried(2) + spray,
        shadow + _crab(1, 1, 1).moved(0, -3) + spray.moved(0, 4), shadow + _crab()]


_GULL_BODY = grid("""
    ............WWW
    ...........WWWKW
    ...........WWWWWyyy
    .....WWWWWWWWWWxYr
    ZxWWWWWWWWWWWWx
    .xxWWWWWWWWWxx
    ...xxxxxxxxx
    ..YY
""", 6, 13)
_NEAR_WING = (
    grid("........sxxxxx .......sxxxxxx ......sxxxxxs ....ssxxxxs ..ZZssssss ZZZZZS ZZZ", 5, 16),
    grid("ZZ ZZZZ .ZZssx ..sxxxx ..ssxxxx ...sxxxxx ...ssxxxx ....sxxxx ....ssxxx .....ssxx", 8, 7),
    grid("sxxxxx sxxxxx sxxxxx .sxxxx .sxxxs .sxxs .ssss ZZSS ZZZ ZZ", 12, 17),
)
_FAR_WING = (
    grid("ZZZ ZZZZSss ..ZSsxxxs ....Ssxxxs .....Ssxxs ......Sssss .......Ssss", 6, 9),
    grid("Z ZZ ZZs ZSss Ssss .Sss .Sss .Sss .Sss .Sss", 14, 5),
    grid("Sss Sss Sss SSs .ZZ .ZZ .Z", 17, 19),
)
_FEATHER = grid("..W .Wx Wx")


def _gull(beat, slope):
    bird = (_FAR_WING[beat] + _GULL_BODY).covered_by(_NEAR_WING[beat])
    return bird.tilted(slope, 16).outlined()


def _feather_burst(age):
    """A cloud that swells and thins while the feathers fly out of it and drift down."""
    burst = Pixels()
    puff = (0, 4.2, 3.4, 2, 0)[age]
    for index, (dx, dy) in enumerate(((1, 0), (0.5, 0.9), (-0.5, 0.9), (-1, 0), (-0.5, -0.9), (0.5, -0.9))):
        if puff:
            x, y = 16 + dx * (1.5 + 2 * age), 16 + dy * (1.5 + 2 * age)
            burst = burst + oval(x, y, puff, puff, "x") + oval(x - 0.7, y - 0.7, puff - 0.8, puff - 0.8, "W")
        if age < 4 or index % 2:
            feather = _FEATHER.mirrored() if (index + age) % 2 else _FEATHER
            burst = burst + feather.centred(round(16 + dy * (7 + 1.6 * age)), round(13 + age + dx * (7 + age)))
    return burst.outlined("S")


def gull_tiles():
    """0 to 2 climb to the right, 3 to 5 sink to the left, 6 to 11 vanish in a puff of feathers."""
    climbing = [_gull(beat, -0.12) for beat in range(3)]
    sinking = [_gull(beat, 0.12).mirrored(GULL_SIZE[0]) for beat in range(3)]
    startled = _gull(1, 0) + grid("l...l .l.l", 21, 6) + grid("yyy M.. YYY", 22, 14)
    return climbing + sinking + [startled] + [_feather_burst(age) for age in (1, 2, 3, 4, 4)]


def build():
    for name, tiles, size in (("Crab_SpriteSheet.png", crab_tiles(), CRAB_SIZE),
                              ("seagull.png", gull_tiles(), GULL_SIZE)):
        save_sprite(sheet([tile.image(*size) for tile in tiles], len(tiles)), name)
