"""A square-rigger seen from the side, sailing east, at any size."""

from common.palette import GOLD, INK, RED, SAND, SEA, STONE, TEAL, WOOD
from ..materials import grain
from ..paint import blank, clipped, grid, mix, modelled, new_mask, outlined, pen, put, spline

CANVAS = (SAND[0], SAND[1], SAND[2], SAND[3])
GREY_CANVAS = (STONE[2], STONE[3], STONE[4], STONE[4])

# (sails, trim, flag, badge on the main sail)
PIRATE = (CANVAS, RED[1], INK[0], """
    k...kkkkk...k
    kk.kkkkkkk.kk
    ..kkkkkkkkk..
    ..kk..k..kk..
    ..kk..k..kk..
    ...kkk.kkk...
    ..k.kkkkk.k..
    kk..k.k.k..kk
    k...........k""")
COMPANY = (GREY_CANVAS, TEAL[0], SEA[1], """
    .....n.....
    .nnnnnnnnn.
    .n...n...n.
    n.n..n..n.n
    n.n..n..n.n
    nnn..n..nnn
    .....n.....
    ...nnnnn...""")

# In hundredths of the ship's length: (x, top, the sails as (top, bottom, half width)).
MASTS = ((22, 24, ((30, 44, 7), (46, 60, 9))),
         (71, 14, ((20, 36, 8), (38, 62, 11))),
         (46, 2, ((11, 20, 7), (22, 38, 11), (40, 66, 14))))
HULL = ((3, 63), (22, 65), (23, 72), (45, 75), (68, 73), (69, 68), (87, 66), (84, 78), (76, 90), (14, 90), (7, 78))
HEIGHT = 90


def _sail(size, unit, x, top, bottom, half, ramp):
    mask, draw = new_mask(*size)
    waist = (top + bottom) / 2

    def curve(*points):
        return spline([(px * unit, py * unit) for px, py in points])

    draw.polygon(curve((x + half * 0.85, top), (x + half + 2.5, waist), (x + half + 1, bottom))
                 + curve((x + half + 1, bottom), (x + 1, bottom - 2.5), (x - half + 1, bottom))
                 + curve((x - half + 1, bottom), (x - half + 2.8, waist), (x - half * 0.85, top)), fill=255)
    cloth = modelled(mask, ramp, max(1.5, half * unit / 3))
    if unit > 0.7:
        for seam in (-0.4, 0.1, 0.6):
            pen(cloth).line(curve((x + seam * half, top), (x + seam * half + 2.5, waist), (x + seam * half + 1, bottom)),
                            fill=mix(ramp[1], ramp[2]))
    return outlined(clipped(cloth, mask), mix(ramp[0], INK[1], 0.6))


def _hull(size, unit, trim):
    mask, draw = new_mask(*size)
    draw.polygon([(x * unit, y * unit) for x, y in HULL], fill=255)
    image = grain(*size, WOOD[0:3], 4, knots=False)
    draw = pen(image)

    def strake(drop, colour, width=1):
        draw.line(spline([(x * unit, (y + drop) * unit) for x, y in ((0, 71), (45, 77), (90, 71))]), colour, width)

    strake(2, trim, max(2, round(5 * unit)))
    for drop, colour in ((-1, GOLD[1]), (5, GOLD[1]), (8.5, WOOD[0]), (12, WOOD[0])):
        strake(drop, colour)
    for x, y in ((22, 76), (33, 77.5), (44, 78), (55, 77.7), (66, 76.3)):
        draw.rectangle((x * unit, y * unit, (x + 2.4) * unit, (y + 2.2) * unit), fill=INK[0])
    for x in (8, 12.5, 17):
        draw.rectangle((x * unit, 67 * unit, (x + 1.8) * unit, 69.3 * unit), fill=GOLD[3])
    draw.line([(x * unit, y * unit) for x, y in HULL[:7]], WOOD[3], max(1, round(2.4 * unit)))
    return outlined(clipped(image, mask), INK[1])


def ship(length, colours=PIRATE):
    canvas, trim, flag, badge = colours
    unit = length / 100
    size = (length + 2, round(HEIGHT * unit))
    image = blank(*size)
    draw = pen(image)

    def line(points, colour, width=0):
        draw.line([(x * unit, y * unit) for x, y in points], colour, max(1, round(width * unit)))

    line(((4, 63), (22, 26), (46, 8), (71, 17), (99, 59)), WOOD[1])
    line(((82, 69), (100, 59)), WOOD[1], 1.8)
    draw.polygon([(x * unit, y * unit) for x, y in ((77, 28), (97, 58), (84, 60), (84, 45))], canvas[2], canvas[0])
    for x, top, sails in MASTS:
        for foot in (-9, -6, -3):
            line(((x, 45), (x + foot, 74)), WOOD[0])
        line(((x, top), (x, 76)), WOOD[1], 2)
        fly = 14 if top < 10 else 8
        draw.polygon([((x + dx * fly) * unit, (top + dy * fly) * unit) for dx, dy in
                      ((0, 0), (0.4, -0.08), (1, 0.08), (0.75, 0.25), (1, 0.45), (0.4, 0.36), (0, 0.45))],
                     fill=flag if top < 10 else trim)
        for sail in sails:
            put(image, _sail(size, unit, x, *sail, canvas), -1, -1)
            line(((x - sail[2], sail[0]), (x + sail[2], sail[0])), WOOD[1], 1.4)
    if length >= 64:
        mark = grid(badge)
        put(image, mark, 48.5 * unit - mark.width // 2, 52 * unit - mark.height // 2)
    return put(image, _hull(size, unit, trim), -1, -1)
