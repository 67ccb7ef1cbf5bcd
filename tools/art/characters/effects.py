"""Flashes, smoke and missiles. Each is a pair of frames that fly right from the origin."""

from .pixels import grid, oval

FLASH = (grid("..y..l .yly.. ylWWly lWWWWly ylWWly .yly.. ..y..l", 0, -3),
         grid("...xx ..xWWx .sxxxs xx.ss sx", 0, -4))
PEBBLE = (grid("....sx WW..Ss", 0, -1), grid("x.x...sx ......Ss", 0, -1))
BOLT = (grid("r...x .444xW r...x", 0, -1), grid("x.xx.W", 0, 0))
SPARK = (grid("...l..C ..lW.l .lWlWl lW.lW.l ...l ..C", 0, -3), grid("C...l ..l.. .l.lC l", 0, -2))
FIRE = (grid("....rr ..rYyYr rYyllyYr .rYyyYr ...rr.r", 0, -2), grid("...r..Y .Y..ry ..rY ......r", 0, -3))
VENOM = (grid("....hg h.ghhg ....gG", 0, -1), grid(".....h ..g...g ....hg .h", 0, -2))
SONG = (grid("...WW ...W.W ...W .WWW .WW", 0, -5), grid("..pppp ..p..p ..p..p pppppp pp..pp", 0, -7))
BUBBLES = (grid("...CC ..C..C C.C..C ...CC", 0, -2), grid("....C ...C.C .C..C ..... ...C", 0, -4))
IMPACT = (grid("..W ..l..W W.W .lWWlW ..W .Wl.W ..W", 0, -3), grid("l...l ..... ..... ..... l...l", 0, -2))


def swing_trail(x, y, reach):
    """The crescent that a blade leaves, coming down from above the hand at (x, y)."""
    crescent = oval(x, y, reach, reach + 2, "W") + oval(x - 1, y + 1, reach - 1, reach + 1, "C")
    hollow = oval(x - 4, y + 1, reach, reach + 2, "W")
    return crescent.where(lambda px, py: (px, py) not in hollow and py < y and px > x)
