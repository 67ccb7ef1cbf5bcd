"""The rowing boat of the battles, and the menu's flying saucer with its beam."""

from PIL import Image

from common.export import save_sprite, sheet

from .pixels import COLOURS, grid, rounded, symmetric

BOAT_SIZE = 38, 21
SAUCER_SIZE = 36, 30
BEAM_SIZE = 30, 44

# The boat is drawn behind its pirate, whose feet come to rest at (16, 10): on the floor, above the near gunwale.
HULL = grid("""
    ................................55
    .....5555555555555555555.......543
    .5555222222222222222222255555554.3
    542233233333233333323333222222543
    542112111112111111121111441255443
    542322222222222222222223441554433
    542333333333333333333334455544432
    555422222222222222222255554443332
    344555555555555555555555444rrr32
    3rr444444444444444444444rrrRR32
    .3RrrrrrrrrrrrrrrrrrrrrrRR33322
    .2333323333333233333332333222
    ..22222222222222222222222221
""", 2, 4).outlined()
_FOAM = grid("""
    C.............................CC..C
    .CC.........................CCWCC
    C.CWWCC.CCWWWCC.CWWWCCC.CWWWC.c
    ....c.ccc...c.ccc...c.ccc
""", 1, 15)

_DOME = symmetric("""
    .....ccc
    ...ccbbb
    ..cbbbbb
    .cbbbbbb
    .cbbbbbb
    cbbbbbbb
    cbbbbbbb
    cbbbbbbb
    cbbbbbbb
    cbbbbbbb
    cbbbbbbb
""", 10, 4) + grid("..WW .W W W", 12, 6)
_PILOT = grid("""
    ...ZZZZ
    ZZZZWZZZZZ
    .ZZZZZZZZ
    .ghhgggGG
    .gKKgKWKG
    .gKKgKKKG
    ..ggffGG
    ...rrrr
""", 13, 7)
_DISC = rounded(symmetric("""
    ........sSzzzzzzz
    .....ssxxxsssssss
    ..ssxxWWxxxxxxxxx
    .sxxxxxxxsxxxxxxs
    RRrrrrrrrrrrrrrrr
    RRrrrrrrrrrrrrrrr
    .MRRRRRRRRRRRRRRR
    ...zSSsssssssssss
    ......zzSSSSSSSSS
    ..........ZZzzzzz
    ...........Zzyyyl
    ............ZYyll
""", 1, 15), 1)
_RUNNING_FRAMES = 5


def saucer_tiles():
    """The game loops the first five, so the lamps are five pixels apart and advance by one."""
    tiles = []
    for frame in range(6):
        saucer = _DOME + _PILOT + _DISC + grid("ys .s" if frame % 2 else "Ws .s", 17, 2).swapped("s", "S")
        for x in range(frame % _RUNNING_FRAMES - 3, SAUCER_SIZE[0], _RUNNING_FRAMES):
            saucer = saucer + grid("Wl ly", x, 19).within(_DISC)
        tiles.append(saucer.outlined().moved(0, 1))
    return tiles


def beam():
    """A cone of light with brighter edges and rings; the game stretches it to twice its height."""
    width, height = BEAM_SIZE
    picture = Image.new("RGBA", BEAM_SIZE)
    for y in range(height):
        reach = 4.5 + 10.5 * y / (height - 1)
        for x in range(width):
            off_centre = abs(x + 0.5 - width / 2)
            if off_centre > reach or y > height - 1 - 3 * (off_centre / reach) ** 2:
                continue
            ring = (y + round(2 * (off_centre / reach) ** 2)) % 7 == 1
            letter, alpha = (("W", 215) if off_centre > reach - 1 else ("C", 200) if ring
                             else ("l", 150) if off_centre < reach / 2 else ("c", 125))
            picture.putpixel((x, y), COLOURS[letter][:3] + (alpha,))
    return picture


def build():
    save_sprite((HULL + _FOAM).image(*BOAT_SIZE), "boat.png")
    save_sprite(sheet([tile.image(*SAUCER_SIZE) for tile in saucer_tiles()], 3), "saucer.png")
    save_sprite(beam(), "beam.png")
