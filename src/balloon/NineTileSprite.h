#pragma once

#include "adapter/entity/Sprite.h"

namespace balloon {

/// A balloon's frame around a text area of any size. It stands above its tail, whose corner is its origin.
class NineTileSprite : public Sprite {
public:
    NineTileSprite();

    /// The size of the text area. Both lay the frame out to the right of the tail.
    void setSizeX(float width);
    void setSizeY(float height);
    /// Puts the frame to the left of the tail.
    void flipBubble();
    /// The background of the text area, which takes the balloon's touches.
    const Shared<Sprite>& getTextBox() const { return textBox; }

protected:
    engine::Vec2 getUpperLeft() const { return upperLeftCorner->getPosition(); }

private:
    Shared<Sprite> addPiece(const char* file) { return add<Sprite>(0, 0, picture(file)); }
    void position();
    void layOutFrom(float lowerBarX);

    // In drawing order.
    Shared<Sprite> textBox = addPiece("BubbletextBox.png");
    Shared<Sprite> lowerBar = addPiece("BubblehorizontalBar.png");
    Shared<Sprite> lowerLeftCorner = addPiece("BubblebottomLeft.png");
    Shared<Sprite> lowerRightCorner = addPiece("BubblebottomRight.png");
    Shared<Sprite> upperBar = addPiece("BubbleupperBar.png");
    Shared<Sprite> upperLeftCorner = addPiece("BubbletopLeft.png");
    Shared<Sprite> upperRightCorner = addPiece("BubbletopRight.png");
    Shared<Sprite> leftBar = addPiece("BubbleverticalBar.png");
    Shared<Sprite> rightBar = addPiece("BubbleverticalBar.png");
    Shared<Sprite> dongle = addPiece("BubblespeechDongle.png");
};

} // namespace balloon
