"""What stands about on a deck or a beach."""

from common.palette import STONE, WOOD
from ..materials import OAK, PINE, grain, nail_corners, plank, post
from ..paint import blank, grid, inked, outlined, pen, put

BARREL = inked("""
    ....44444433....
    ..445555544433..
    .45544444444332.
    .34455554443322.
    .u3333333322221.
    .vvu33233232tts.
    34xvvuuuutttts21
    4543443332322121
    4543443332322121
    4543443332322121
    4543443332322121
    u54344333232211s
    vvu3443332322tts
    .3xvvuuuutttts1.
    .44344333232211.
    ..434433323221..
    ....33222211....""", WOOD[0])

CANNON = inked("""
    ......uuuuu................
    ....uuvxxvuuuuuuuuu.....uu.
    .u.tuvvuuuuvuuuuuuuuuuuuvut
    uvttuutttttuttttttttttttutK
    tssstttsssstsssssssssssstsK
    .s.ssssssFFsssssssss....ss.
    ....3sss4GE4433............
    ...44444444333333..........
    .44433333333333332.........
    .331113333333111222........
    ..144412222214441..........
    ..14G21.....14G21..........
    ..13221.....13221..........
    ...111.......111...........""")

SHOT = inked("""
    ......ut......
    .....uvts.....
    .....ttss.....
    ...ut.ss.ut...
    ..uvts..uvts..
    ..ttssutttss..
    ut.ssuvtsss.ut
    vts..ttss..uts
    tss...ss...tss""")

COIL = inked("""
    .....ccccccbb.....
    ..cccb2aaaa2bbba..
    .cb2aaccccbbaa2ba.
    cb2acb211112ba2aba
    cb2acb211112ba2aba
    bcb2aaccbbbbaa2baa
    2bccbb2aaaa2bbbaa2
    .a22bcbcbbbbaa22a.
    ..aaa22222222aaabb
    .....aaaaaaaa....b""", WOOD[0])

CHEST = inked("""
    ..HG44444444GF..
    .4HG33333333GF2.
    43HG34433333GF21
    33GF33333322FE21
    HHHGGGHHGFGGFFEE
    11GF11GkkF11FE11
    33GF33GGkE32FE21
    32GF322FE222FE21
    33GF33333322FE21
    GGFFFFFFFFFFEEEE""")

LANTERN = inked("..tt.. .tuts. tuutss sHWHGs sHWHGs sGHGFs sFGFFs tuutss ..ss..")

LIGHTHOUSE = inked("""
    .....C.....
    ...DCCCB...
    ..DCCCCBB..
    ...sHWHs...
    ...sHHGs...
    .ttttttsss.
    ..sWWWxvs..
    ...WWsxv...
    ...WWWxv...
    ...DCCBB...
    ...DCCBB...
    ..DCCCCBB..
    ..DCCCCBB..
    ..WWWWxxv..
    ..WWWsxxv..
    ..WWWsxxv..
    ..WWWWxxv..
    ..DCCCCBB..
    .DCCCCCBBA.
    .DCCCCCBBA.
    .DCCCCCBBA.
    .WWWWWWxxv.
    .WWW22Wxxv.
    .WWW21Wxxv.
    .WWW21Wxxv.""", STONE[0])

GULL = inked("""
    .......WW..
    ......WWKGF
    ......WWW..
    tu.vvWWWW..
    .tuvvvvWx..
    ..xuuuWxx..
    ....xxxx...
    .....F.F...""", WOOD[0])


def crate(size):
    box = grain(size, size, OAK, size)
    draw = pen(box)
    draw.line((2, size - 2, size - 2, 2), fill=WOOD[1], width=3)
    draw.line((2, size - 4, size - 3, 1), fill=WOOD[3], width=2)
    for edge in (0, size - 3):
        put(box, post(3, size, PINE), edge, 0)
    for edge in (0, size - 3):
        put(box, plank(size, 3, PINE), 0, edge)
    image = put(blank(size, size + 4), plank(size, 4, WOOD[3:5] + WOOD[4:5]), 0, 0)
    return outlined(put(image, nail_corners(box, 1, nail=grid("1")), 0, 4), WOOD[0])


def hatch(width, height):
    """A grating that lies flat in the deck, slanted like the planks' ends."""
    flat = blank(width, height, WOOD[3])
    for y in range(3, height - 3, 3):
        for x in range(4, width - 4, 5):
            pen(flat).rectangle((x, y, x + 2, y + 1), fill=WOOD[1])
    pen(flat).rectangle((0, 0, width - 1, height - 1), outline=WOOD[4])
    image = blank(width + height, height)
    for y in range(height):
        image.paste(flat.crop((0, y, width, y + 1)), ((height - y) * 2 // 3, y))
    return outlined(image, WOOD[1])
