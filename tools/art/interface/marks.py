"""Small things that appear over the game: balloons, thoughts, quest coins and the signs of a blow."""

import math

from common.export import sheet
from common.palette import GOLD, GRASS, INK, RED, SEA, STONE, VIOLET, WHITE
from .icons import icon
from .paint import (bevelled, blank, centre, disc_mask, grid, inked, mirrored, new_mask, outlined, pen, put,
                    rounded_mask)
from .symbols import symbol

SHIELD = """
    xxxxxvvvvu
    xqqqpoooou
    xqqqHGooou
    xqqqHGooot
    xqHHHGGFot
    vpGGGFFEnt
    vpppGFnnnt
    .vppGFnnt.
    .vppponnt.
    ..vpponu..
    ...vpot...
    ....ut...."""

DOUBLE = """
    ......WWWW.
    .....WW..WW
    W..W.....WW
    WWWW...WWW.
    .WW...WW...
    WWWW.WW....
    W..W.WWWWWW"""


def balloon_pieces():
    """The game mirrors the upright bar for the right side, and lays the tail over the lower outline."""
    upper = grid("...k .kkd .kdd kddd kddd")
    lower = grid("kddd kcdd .kcd .kkc ...k")
    yield "BubbletopLeft", upper
    yield "BubbletopRight", mirrored(upper)
    yield "BubblebottomLeft", lower
    yield "BubblebottomRight", mirrored(lower)
    yield "BubbletextBox", grid("dddd " * 4)
    yield "BubbleverticalBar", grid("kddd " * 4)
    yield "BubbleupperBar", grid("kkkk " + "dddd " * 7)
    yield "BubblehorizontalBar", grid("dddd cccc kkkk")
    yield "BubblespeechDongle", grid("""
        ...kcdddddk....
        ....kcddddk....
        .....kcdddk....
        ......kcdddk...
        .......kkcdk...
        .........kcdk..
        ..........kkk..""")


def thought(name):
    """A bubble swells, shows what was gained, and stays; the game rests on the fifth tile."""
    def bubble(size):
        return outlined(bevelled(rounded_mask(size, size, size // 3), SEA[5], WHITE[0], WHITE[0]), INK[1])

    def trail():
        return put(blank(24, 24), inked("WW Wr", INK[1]), 0, 20)

    def full(lift):
        image = put(put(trail(), bubble(21), 1, 0), icon(name), 4, 3)
        return put(image, inked("..i.. .ihg. ihhgg .hhg. .hgg.", GRASS[0]), 17, 16 - lift)

    return sheet([trail(), put(trail(), bubble(7), 3, 12), put(trail(), bubble(14), 3, 5),
                  full(-1), full(1), full(1)], 6)


def coin(metal, enamel, sign):
    image = outlined(bevelled(disc_mask(26), metal[0], metal[1], metal[2]))
    draw = pen(image)
    for notch in range(16):
        angle = notch * math.tau / 16
        draw.point((14 + 11.3 * math.cos(angle), 14 + 11.3 * math.sin(angle)), fill=metal[0])
    centre(image, bevelled(disc_mask(20), enamel[2], enamel[1], enamel[0]))
    return centre(image, symbol(sign))


def critical_hit():
    mask, draw = new_mask(22, 18)
    reaches = [1 if point % 2 else 0.68 for point in range(20)]
    draw.polygon([(10.9 + 11 * reach * math.sin(point * math.tau / 20), 8.9 + 9 * reach * math.cos(point * math.tau / 20))
                  for point, reach in enumerate(reaches)], fill=255)
    return centre(outlined(bevelled(mask, GOLD[1], GOLD[2], GOLD[3]), RED[0]), inked(DOUBLE, RED[1]))


def pictures():
    yield from balloon_pieces()
    for name in ("Health", "Stamina", "Power", "Dexterity", "Luck", "Sailing"):
        yield f"iconBonus{name}", thought(name)
    yield "coin_easy", coin(GOLD[0:1] + (RED[3], GOLD[3]), GRASS[1:4], "fish")
    yield "coin_normal", coin(STONE[2:5], SEA[0:3], "swords")
    yield "coin_hard", coin(STONE[0:3], RED[0:3], "skull")
    yield "coin_normal_Q", coin(GOLD[1:4], VIOLET, "bell")
    yield "battle_x2", critical_hit()
    yield "battle_shield", inked(SHIELD)
    # The game tints the upright bar from green to red.
    yield "health_bar", grid(".KK. " + "KWxK " * 18 + ".KK.")
    yield "iconHealthBar", inked(" ".join(letter * 30 for letter in "DCCB"))
    yield "firework", grid("..WWW.. .WWWWW. WWWWWWW WWWWWWW WWWWWWW .WWWWW. ..WWW..")
