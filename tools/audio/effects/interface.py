"""Buttons, money, building work and announcements."""
import instruments as band
from .voices import (bell, bubble, buzz, clang, coins, glide, knock, layer, leaves, noise, phrase, scatter,
                     swell, thud)


def button1():
    return layer((0, 1, knock(720, 0.12)), (0.005, 0.6, bubble(520, 0.12)))


def button2():
    return layer((0, 0.8, knock(620, 0.09)), (0.06, 1, knock(415, 0.16)))


def build_house1():
    """A nail goes in with three blows."""
    return layer(*[(0.17 * blow, 1, layer((0, 1, knock(290, 0.2)), (0, 0.5, clang(1700 + 170 * blow, 0.1))))
                   for blow in range(3)])


def build_house2():
    """A saw, there and back twice."""
    def stroke(teeth, tone):
        return layer((0, 1, buzz(0.19, (teeth, teeth * 1.5, teeth), (tone, tone * 2.1))),
                     (0, 0.8, noise(0.19, tone, 5000, swell)))
    return layer((0, 1, stroke(85, 1300)), (0.18, 0.7, stroke(65, 950)),
                 (0.36, 1, stroke(92, 1400)), (0.54, 0.7, stroke(60, 900)))


def build_house3():
    """Planks are dropped and knocked into place."""
    return layer((0, 0.9, thud(110, 0.25)), (0.03, 0.9, scatter(0.3, 6, lambda size: knock(240 + 330 * size), 1)),
                 (0.45, 1, knock(340, 0.22)))


def build_tree1():
    """A spade bites and throws earth."""
    return layer((0, 0.8, noise(0.13, 900, 4200, swell)), (0.07, 1, thud(130, 0.18)), (0.07, 0.2, clang(830, 0.15)),
                 (0.26, 0.5, scatter(0.2, 14, lambda size: noise(0.05, 250, 900 + 1500 * size), 2)))


def build_tree2():
    """A plant springs up and shakes its leaves."""
    return layer((0, 0.9, glide(0.3, 210, 620, 480, 700)), (0.05, 0.7, leaves(0.4, 3)))


def chest():
    return layer((0, 0.6, clang(950, 0.08)), (0.05, 0.7, buzz(0.36, (45, 95, 80, 170), (750, 1500, 2600))),
                 (0.39, 1, knock(190, 0.2)), (0.43, 0.5, coins(0.25, 6, 4)),
                 (0.43, 0.7, phrase(band.GLOCKENSPIEL, "D5 F#5 A5 D6", 0.06, 0.45)))


def coin1():
    return layer((0, 0.7, clang(2090, 0.2)), (0.055, 1, clang(2640, 0.45)))


def coin2():
    return layer((0, 0.4, thud(190, 0.1)), (0.01, 1, coins(0.34, 9, 5)))


def event():
    return layer((0, 1, phrase(band.MARIMBA, "G4 C5 D5 G5+B4", 0.1, 0.4)),
                 (0.3, 0.6, phrase(band.GLOCKENSPIEL, "G5 D6", 0.11, 0.55)))


def quest_start():
    """A horn calls the crew aboard."""
    return layer((0, 1, phrase(band.TRUMPET, "D4 G4 r G4 B4 D5", 0.11, 0.6)),
                 (0.55, 0.6, phrase(band.HORN, "G3+D4+B4", 0.11, 0.6)), (0.55, 0.5, thud(80, 0.4)))


def quest_end():
    return layer((0, 1, phrase(band.ACCORDION, "D5+B4 E5+C5 F#5+A4 r G5+B4+G4", 0.12, 0.6)),
                 (0.48, 0.6, bell(784, 0.9)), (0.5, 0.25, coins(0.3, 5, 6)))


EFFECTS = [button1, button2, build_house1, build_house2, build_house3, build_tree1, build_tree2, chest, coin1,
           coin2, event, quest_start, quest_end]
