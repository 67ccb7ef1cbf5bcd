/*
 * Places a number by the size of its picture: at half the width, two points below the bottom edge.
 */
#include "hud/windows/PirateStatIcon.h"

#include "adapter/entity/Text.h"
#include "pools/Fonts.h"
#include "util/Utils.h"

PirateStatIcon::PirateStatIcon(float x, float y, const std::string& pictureFile, int value)
    : Sprite(x, y, picture(pictureFile)) {
    // Digits need no substitute font.
    tinted(add<Text>(getWidth() / 2, getHeight() + 2, pools::Fonts::normalFile, toString(value), 12, HAlign::Center),
           colors::black);
}
