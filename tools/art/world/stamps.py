"""Details too small to model, placed pixel by pixel."""

import numpy as np

from common.palette import CLEAR, GOLD, GRASS, INK, PINK, RED, SAND, SEA, SKIN, STONE, TEAL, VIOLET, WHITE, WOOD

_LETTERS = (
    ("kK", INK), ("12345", WOOD), ("abcd", SAND), ("efghi", GRASS), ("lmnopq", SEA), ("stuvw", STONE),
    ("QRrx", RED), ("zyYZ", GOLD), ("ABCD", SKIN), ("UVX", VIOLET), ("PI", PINK), ("TEF", TEAL), ("W", WHITE),
)  # fmt: skip
LEGEND = {letter: colour for letters, ramp in _LETTERS for letter, colour in zip(letters, ramp)}
LEGEND.update({".": CLEAR, "~": WHITE[0][:3] + (200,), "-": STONE[4][:3] + (130,)})


def art(rows):
    """Pixels from rows of letters, top first, separated by blanks."""
    return np.array([[LEGEND[letter] for letter in row] for row in rows.split()], np.uint8)


def recoloured(pixels, old, new):
    result = pixels.copy()
    for before, after in zip(old, new):
        result[(pixels == LEGEND[before]).all(-1)] = LEGEND[after]
    return result


def mirrored(pixels):
    return pixels[:, ::-1]


# Doors and windows
DOOR = art("..1111.. .134331. 13423231 13423231 1tt2ttt1 13423231 134232Y1 13423231 1tt2ttt1 13423231 12312121")
RED_DOOR = recoloured(DOOR, "234", "QRr")
BLUE_DOOR = recoloured(DOOR, "234", "lmn")
DOORWAY = art("..4444.. .4kkkk3. 4kkkkkk3 4kkkkkk3 4kkkkkk3 4kkkkkK3 4kkkkKK3 4kkkKKK3 4kKKK113 3KK11112")
WINDOW = art("111111 1ZZ2Y1 1ZY2Y1 122221 1YY2y1 1Yy2y1 555544")
GLASS_WINDOW = recoloured(WINDOW, "ZYy", "qpn")
GREEN_WINDOW = recoloured(WINDOW, "ZYy54", "Zih22")
SHUTTERED_WINDOW = art("FE1111ET FEqp2nET ET2222TT FEpn2nET FEnn2mET .rIgrWg. .333322.")
PORTHOLE = art(".yYy. yqpnz ypnnz ynnmz .zzz.")
ARROW_SLIT = art(".v. vks vks vks vks .s.")
GUN_PORT = art("RRR kuk ksk")
STERN_WINDOW = art("ZY Yy Yy")

# Signs
MUG_SIGN = art(".WWdW... WWWWWW.. dWYdYy44 .ZYYYy.4 .ZYYYy.3 .ZYYyy33 .YYYyz.. .zzzzz..")
SWORD_SHIELD = art("YYYYYYYYy YWrrrrRWz YrWrrRWRz YrrWrWRRz YrrrWRRRz YrYwRwYRz .Y3YRY3z. ..YrRRz.. ...yzz...")
SKULL = art(".ddd. ddddc dkdkc ddbdc .dbc.")
BIG_SKULL = art("..WWWW.. .WWWWWw. .WkWWkw. .WkWWkw. ..WWww.. W.WwWw.W .Ww..wW. ...WW... .Ww..wW.")
ANCHOR = art("...u... ..u.t.. ...u... .vuutt. ...u... ...u... v..u..t vu.u.tt .uuutt. ...t...")
LIFEBUOY = art(".rWWr. rr..rR W....w W....w rr..RR .RwwR.")
HORSESHOE = art("v..u v..u v..u .vu.")
PICKAXES = art("..YYY.YYY.. .YZ.....Zy. YZ.4...4.Yy Y...4.4...y .....4..... ....4.3.... ...3...3...")
CANNON = art("""
    vu....................  ktvvu.................  ktttuvvuY.............  kssttttuYvvu..........
    sssssttyytttuvvY......  ...sssssyttttttYvu....  .......zsssttttyttu...  ........RRssssyyttts.u
    ........Rr4443szsssstt  ........R43.232Rsss...  ........R4.Y..2RRRR...  .......RR32.321RRRRR..
    ..........2221........""")
CUTLASSES = art("W...w...v Ww..Ww..v Ww..Ww.wv .w..Ww..3 .w...w..3 .w...w..3 YYy.YYy.3 .2...2..3 .2...2..3")

# Creatures
PARROT = art("..rr... .rrWk.. .rrWYY. .rrr.y. rYrrR.. nYYrR.. nnYR... mn.y... mr..... R......")
BLUE_PARROT = recoloured(PARROT, "rRnm", "onYy")
GREEN_PARROT = recoloured(PARROT, "rRnm", "hgrR")
CAT = art("k..k... kkkk... YkYk..k kkkk..k .kKkk.k .kKkkkk .kkkkk.")
GULL = art(".WW.... yWkW... .WWvvu. .WWWvut ..Www.. ..y.y..")
DUCK = art(".YY... xYkY.. .YYZYY .YYYYy ..yyy.")
HEN = art(".r.... yWW..W .WWWWW .WWwWw ..ww.. ..y...")
MONKEY = art("""
    ....2.......  ....2.......  ....2.333...  ...2233333..  ..C23DDDD3C.  ...23DkDk3..  ...2.DDDD..Y
    ...2.3DBD..Y  ...22333.2Yy  ....33CC22..  3...33CC....  2..233C3....  2.22.3.3....  .22..C.C....""")
ROAST_FISH = art("...xxr.....r .xxDxxxr..rr xkxDrDrxrrr. xxxxrxrrrRRR .rrrrrrR..RR ...RRR.....R")
HANGING_FISH = art("n.n .n. non opn opn okn .p.")
STARFISH = art("..x.. xxrxx .rrr. .r.R.")
SHELL = art(".II. IdIP .PP.")
FIN = art("....ts. ...tts. ..utss. .uttss. quttssq .qq.qq.")

# Small things
LANTERN = art(".1. 111 ZZY ZYy 111")
MUG = art("WW. Yy3 Yy.")
BOTTLE = art(".4. .F. FET FET")
COCKTAIL = art("..r .r. dWd 332 .2.")
PLATE = art("..rx.. WxrrRW .wwww.")
NOTE = art("..ZZ ..ZY ..Z. ZZZ. ZY..")
NUGGET = art(".Z. ZYy .yz")
SPARKLE = art("..W.. ..Z.. WZWZW ..Z.. ..W..")
HIBISCUS = art(".r. rYr .R.")
BLOSSOMS = (HIBISCUS, art(".I. IZI .P."), art(".W. WYW .w."), art(".Z. ZyY .Y."))
MUSHROOM = art(".rWr. rrrRW ..d.. ..c..")
TUFT = art("h..h. g.hg. .gg.g .fgf.")
REEDS = art(".2... .2..2 .g..2 hg.hg .ghg. .ggf. .fgf.")
SPIRAL = art(".ppp. p...p p.p.p p.pp. p.... .ppp.")
RUNE = art("p.p ppp .p. .pp .p.")
SHIRT = art("WWW.WWW WrrrrrW .WWWWW. .rrrrr. .WWWWw.")
FORGE_FIRE = art("..ssss.. .sKQQKs. sKQRrQKs sQRyrRQs sRyYyyRs sryZZYrs syZWZZys")
TORCH_FLAME = art(".r. .yr rYy yZy .Y.")

# Vapour
SMOKE = art("....---. ...-~~-- ...-~--. ....--.. ..~~.... .~~~-... .~~--... ..--.... ........ .~-..... .~-.....")
STEAM = art("..-. .~.. .~.. .~~. ..~. ..~- .~~. ~~.. ~-.. .-..")
BUBBLES = art("..i.. .i.i. ..i.. ..... i.... ...h. .i...")
