/*
 * Checks sprites, texts and input fields by placing them in an empty scene, letting game time pass
 * and reading back what they show. Some checks read the source rectangle of the picture or the
 * label's style, others compare rendered pixels. Sprite positions are in design points, while
 * labels and rendered frames are measured in pixels, so several expectations convert between the
 * two.
 */
#include "adapter/entity/AnimatedSprite.h"
#include "adapter/entity/Text.h"
#include "adapter/entity/TextInputField.h"
#include "adapter/entity/modifier/FollowModifiers.h"
#include "adapter/entity/modifier/PathModifier.h"
#include "engine/Actions.h"
#include "engine/Picture.h"
#include "support/EmptySceneTest.h"

using namespace engine::actions;

namespace {

using SpriteTest = EmptySceneTest;

constexpr const char* font = "Roboto-Condensed.ttf";

// The cast is unchecked, so the sprite must have been made with a picture.
engine::Rect sourceOf(const Sprite& sprite) {
    return static_cast<engine::Picture&>(*sprite.getNode()).getSource();
}

TEST_F(SpriteTest, TilesNumberFromTheLastRowsOfTheFile) {
    const auto sheet = scene->add<AnimatedSprite>(0, 0, picture("road.png", 4, 4));
    // The tiles are 64 by 32 in a grid of 4 by 4. Tile 0 lies in the bottom row, at y = 3 * 32 =
    // 96.
    EXPECT_EQ(sourceOf(*sheet), (engine::Rect{0, 96, 64, 32}));
    sheet->setCurrentTileIndex(7);
    // Tiles run from 0 to 15, so 16 and -1 are ignored and tile 7 stays: column 3 gives x = 192,
    // and the second row from the bottom gives y = 64.
    sheet->setCurrentTileIndex(16);
    sheet->setCurrentTileIndex(-1);
    EXPECT_EQ(sourceOf(*sheet), (engine::Rect{192, 64, 64, 32}));
}

/// The output pixels under a sprite.
std::vector<engine::Pixel> pixelsUnder(const engine::Image& frame, const Sprite& sprite, float pixelsPerPoint) {
    std::vector<engine::Pixel> under;
    const auto first = [pixelsPerPoint](float points) { return static_cast<int>(points * pixelsPerPoint); };
    // Both edges are cut to whole pixels in the same way, so two frames of equal size give lists
    // that can be compared pixel by pixel.
    for (int y = first(sprite.getY()); y < first(sprite.getY() + sprite.getHeight()); ++y)
        for (int x = first(sprite.getX()); x < first(sprite.getX() + sprite.getWidth()); ++x)
            under.push_back(frame.at(x, y));
    return under;
}

TEST_F(SpriteTest, SmoothingASpriteLeavesTheOthersOfItsPictureAsTheyWere) {
    const auto crisp = scene->add<TiledSprite>(10, 10, picture("ship01.png", 4, 2));
    const auto soft = scene->add<TiledSprite>(200, 10, picture("ship01.png", 4, 2));
    // At a scale that is not whole, smoothing changes the pixels; without scaling, the two
    // drawings might not differ.
    for (const auto& ship : {crisp, soft})
        ship->setScale(1.3f);
    const engine::Image before = game().render();
    // The design is 480 points wide, so a frame 960 pixels wide would give 2 pixels per point.
    const float pixelsPerPoint = static_cast<float>(before.width) / 480;

    soft->setAntialiased(true);
    const engine::Image after = game().render();
    EXPECT_TRUE(pixelsUnder(after, *crisp, pixelsPerPoint) == pixelsUnder(before, *crisp, pixelsPerPoint));
    EXPECT_FALSE(pixelsUnder(after, *soft, pixelsPerPoint) == pixelsUnder(before, *soft, pixelsPerPoint));
}

TEST_F(SpriteTest, AnAnimationReplacesTheRunningOneAndStopsBeforeItsEndTile) {
    const auto sheet = scene->add<AnimatedSprite>(0, 0, picture("road.png", 4, 4));
    sheet->animate(100, true);
    // Tile 1 shows for 500 ms and tile 2 for 100 ms; tile 3 is the excluded end. After 0.4 s the
    // source is at x = 64, and once the animation has run out it stays at 2 * 64 = 128.
    sheet->animate({500, 100}, 1, 3, false);
    game().wait(0.4);
    EXPECT_EQ(sourceOf(*sheet).x, 64);
    game().wait(2);
    EXPECT_EQ(sourceOf(*sheet).x, 128);
    EXPECT_FALSE(sheet->isAnimationRunning());
}

TEST_F(SpriteTest, TheHitTestAddsAncestorsButNotTheCamera) {
    // The layer's shift stands for the camera and must not count. The child starts at (100 + 10,
    // 100 + 20) and reaches to (142, 160), with that far edge still inside.
    scene->getLayer()->setPosition({-50, 0});
    const auto parent = scene->add<Sprite>();
    parent->setPosition(100, 100);
    const auto child = parent->add<Sprite>(10, 20, 32, 40, picture("road.png"));
    EXPECT_TRUE(child->contains(110, 120));
    EXPECT_TRUE(child->contains(142, 160));
    EXPECT_FALSE(child->contains(143, 160));
}

TEST_F(SpriteTest, ASpriteThatDetachesItselfLivesUntilTheFrameEnds) {
    // A plain pointer is taken so that the test itself does not keep the sprite alive.
    Sprite* sprite = scene->add<Sprite>().get();
    const Weak<Sprite> watched = sprite->shared_from_this();
    bool aliveAfterDetaching = false;
    // The sprite is removed from within its own action, so freeing it at once would pull it away
    // from under the running call.
    sprite->run(call([&] {
        sprite->detachSelf();
        aliveAfterDetaching = !watched.expired();
    }));
    game().step();
    EXPECT_TRUE(aliveAfterDetaching);
    EXPECT_TRUE(watched.expired());
}

TEST_F(SpriteTest, APathSharesItsTimeByLengthAndOneOfNoLengthEndsAtOnce) {
    const auto sprite = scene->add<Sprite>();
    std::string calls;
    // Square brackets mark the start and end of the whole path, round ones those of each stretch
    // between two points.
    const IPathModifierListener listener{[&] { calls += '['; }, [&] { calls += '('; }, [&] { calls += ')'; },
                                         [&] { calls += ']'; }};
    // The stretches are 50 and 60 long, together 110 in 11 s, or 10 a second. The first ends after
    // 5 s; at 8 s the second is 30 along, so y = 40 + 30 = 70.
    sprite->run(PathModifier::createActionFromPath(11, Path(3).to(0, 0).to(30, 40).to(30, 100), listener));
    game().wait(8);
    EXPECT_EQ(calls, "[()(");
    EXPECT_NEAR(sprite->getY(), 70, 0.1);
    game().wait(3);
    // Both points are the same, so there is no length to share the 5 s by. The path ends within
    // one frame, still calls the listener in full and leaves the sprite at its point.
    sprite->run(PathModifier::createActionFromPath(5, Path(2).to(7, 7).to(7, 7), listener));
    game().step();
    EXPECT_EQ(calls, "[()()][()]");
    EXPECT_EQ(sprite->getX(), 7);
}

TEST_F(SpriteTest, FollowingEndsWhenTheFollowedSpriteLeaves) {
    const auto leader = scene->add<Sprite>();
    const auto follower = scene->add<Sprite>();
    // The tag lets the test ask later whether this action is still running.
    follower->run(tagged(5, FollowWithOffset::create(leader->getNode(), {10, -30})));
    leader->setPosition(100, 100);
    game().step();
    EXPECT_EQ(follower->getPosition(), (engine::Vec2{110, 70}));
    // The test still holds the leader, so it is the detaching that ends the following, not the
    // freeing of the sprite.
    leader->detachSelf();
    game().step();
    EXPECT_FALSE(follower->getNode()->hasAction(5));
}

TEST_F(SpriteTest, AFittedTextShrinksIntoItsBoxAndGrowsBack) {
    const auto text = scene->add<Text>(10, 20, font, "Ahoy", engine::Size{80, 20}, HAlign::Left, VAlign::Top, 14);
    const engine::Label& label = text->getTextObject();
    // The label's size is in pixels, two to a point and one less: 27 for the 14 asked for.
    EXPECT_EQ(label.getStyle().size, 2 * 14 - 1);
    text->setText("A far longer greeting than any box of this size could hold");
    // The box is doubled to match the label's pixels: the text is wrapped at 160 and may be at
    // most 40 high.
    const auto drawn = engine::getFontDimensions(text->getText(), font, int(label.getStyle().size), 2 * 80);
    EXPECT_LE(drawn.height, 2 * 20);
    text->setText("Ahoy");
    EXPECT_EQ(label.getStyle().size, 2 * 14 - 1);
    EXPECT_EQ(text->getPosition(), (engine::Vec2{10, 20}));
}

TEST_F(SpriteTest, AFittedTextShrinksAWordTooLongForALineRatherThanCutIt) {
    // Two lines high, but the word is wider than the box at the size asked for.
    const auto text =
        scene->add<Text>(0, 0, font, "Fechthandschuh", engine::Size{40, 40}, HAlign::Center, VAlign::Top, 12);
    const engine::Label& label = text->getTextObject();
    // Measured without a line width to wrap at. If the label has the same height, the word was not
    // broken.
    const auto oneLine = engine::getFontDimensions(text->getText(), font, int(label.getStyle().size), 0);
    EXPECT_LE(oneLine.width, 2 * 40);
    EXPECT_EQ(label.getTextArea().height, oneLine.height);
    EXPECT_EQ(text->getHeight(), oneLine.height / 2) << "a box as high as its line";
    // Words that fit wrap at the size asked for.
    text->setText("Fecht Hand");
    // Each word fits on a line by itself, so the size returns to 23 and the text takes a second
    // line instead of shrinking.
    EXPECT_EQ(label.getStyle().size, 2 * 12 - 1);
    EXPECT_GT(label.getTextArea().height, oneLine.height);
}

TEST_F(SpriteTest, APasteIsCutToTheMaximumInWholeCharacters) {
    const auto field = TextInputField::textFieldWithPlaceHolder("nobody", font, 12);
    field->setMaxCharacters(3);
    // The limit does not shorten the text that is already there, although it has six characters.
    EXPECT_EQ(field->getString(), "nobody");
    field->insertText("aß海賊島");
    // The paste replaces the earlier text. Three characters are kept, which take 1 + 2 + 3 bytes
    // in UTF-8, so counting bytes would have cut one of them apart.
    EXPECT_EQ(field->getString(), "aß海");
}

} // namespace
