/*
 * Builds the frame from the tail upwards out of pieces placed by their upper left corners, with y
 * growing downwards. A new width or height stretches the pieces concerned and lays everything out
 * to the right again, so flipBubble has to come after both setters.
 */
#include "balloon/NineTileSprite.h"

namespace balloon {
namespace {

/// How far the lower edge begins to the left of the tail's right edge.
constexpr float tailOverlap = 15;
constexpr float lowerCornerLift = 2;
constexpr float textBoxDrop = 3;

void standOn(Sprite& piece, const Sprite& below) {
    piece.setPosition(below.getX(), below.getY() - piece.getHeight());
}

} // namespace

NineTileSprite::NineTileSprite() {
    rightBar->setFlippedHorizontal(true);
    // The tail opens into the balloon through its outline.
    dongle->setPosition(0, -1);
    dongle->setFlippedHorizontal(true);
    position();
}

void NineTileSprite::setSizeX(float width) {
    for (const Shared<Sprite>& piece : {textBox, upperBar, lowerBar})
        piece->setWidth(width);
    position();
}

void NineTileSprite::setSizeY(float height) {
    for (const Shared<Sprite>& piece : {textBox, rightBar, leftBar})
        piece->setHeight(height);
    position();
}

void NineTileSprite::position() {
    layOutFrom(dongle->getWidth() - tailOverlap);
}

// The lower bar now ends at the tail's right edge: with a tail 20 wide and a bar of 60 it runs
// from -40 to 20.
void NineTileSprite::flipBubble() {
    dongle->setFlippedHorizontal(false);
    layOutFrom(dongle->getWidth() - lowerBar->getWidth());
}

// Each piece is placed from ones set before it, so the order matters: lower bar, corners, side
// bars, text box, top.
void NineTileSprite::layOutFrom(float lowerBarX) {
    lowerBar->setPosition(lowerBarX, -lowerBar->getHeight());
    const float cornerY = lowerBar->getY() - lowerCornerLift;
    lowerLeftCorner->setPosition(lowerBarX - lowerRightCorner->getWidth(), cornerY);
    lowerRightCorner->setPosition(lowerBarX + lowerBar->getWidth(), cornerY);
    standOn(*leftBar, *lowerLeftCorner);
    standOn(*rightBar, *lowerRightCorner);
    textBox->setPosition(leftBar->getX() + leftBar->getWidth(), leftBar->getY() + textBoxDrop);
    standOn(*upperLeftCorner, *leftBar);
    standOn(*upperBar, *textBox);
    standOn(*upperRightCorner, *rightBar);
}

} // namespace balloon
