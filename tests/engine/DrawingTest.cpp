/*
 * Draws nodes on an offscreen canvas of 120 x 80 pixels and checks the colours that come back. The
 * test card is a picture of four squares, red and green above blue and white, each 8 pixels wide,
 * so a single pixel tells which part of it landed where. Rows of the frame grow with y, so a
 * picture placed as it is appears upside down; the fixture's show turns it over, while box makes
 * areas of plain colour.
 */
#include "PackageTest.h"

#include "engine/ColorLayer.h"
#include "engine/Fireworks.h"
#include "engine/Picture.h"
#include "engine/ProgressBar.h"
#include "engine/Texture.h"
#include "engine/TileMap.h"

namespace engine {
namespace {

class Drawing : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        writePicture("four.png", {{red, green}, {blue, white}}, 8);
    }

    static NodePtr box(const Rect& area, Rgb color, NodePtr node = std::make_shared<ColorLayer>()) {
        node->setPosition({area.x, area.y});
        node->setSize({area.width, area.height});
        node->setTint(color);
        node->setOpacity(255);
        return node;
    }

    /// A map of 2 x 2 tiles of `tileSide` pixels from four.png.
    static void writeMap(const std::string& name, const std::string& data, const std::string& tileSide = "8") {
        const std::string tile = " tilewidth='" + tileSide + "' tileheight='" + tileSide + "'";
        writeAsset(name, "<map orientation='orthogonal' width='2' height='2'" + tile + "><tileset firstgid='1'" + tile +
                             "><image source='four.png'/></tileset><layer><data encoding='base64' "
                             "compression='zlib'>\n " +
                             data + "\n</data></layer></map>");
    }
};

struct ClippingNode : Node {
    bool clipsChildren() const override { return true; }
};

TEST_F(Drawing, APicturesFirstRowLiesAtItsHeightUnlessFlipped) {
    const auto picture = std::make_shared<Picture>("four.png");
    scene->addChild(picture);
    EXPECT_EQ(picture->getSize(), (Size{16, 16}));
    show<Picture>({20, 0}, "four.png");
    show<Picture>({40, 0}, "four.png")->setMirrored(true);
    // Turned about its top-left corner at x 80, the picture covers x 64 to 79. Its first row now
    // runs down the right side, from red to green.
    show<Picture>({80, 0}, "four.png")->setRotation(90);

    const Image frame = render();
    EXPECT_EQ(frame.at(0, 0), blue);
    EXPECT_EQ(frame.at(0, 15), red);
    EXPECT_EQ(frame.at(20, 0), red);
    EXPECT_EQ(frame.at(35, 15), white);
    EXPECT_EQ(frame.at(40, 0), green);
    EXPECT_EQ(frame.at(79, 0), red);
    EXPECT_EQ(frame.at(79, 15), green);
}

TEST_F(Drawing, TintAndOpacityMixButDoNotPassToChildren) {
    const auto parent = show<Picture>({0, 0}, "four.png");
    parent->setTint({255, 0, 255});
    parent->setOpacity(128);
    parent->addChild(box({20, 0, 16, 16}, {0, 255, 0}));

    const Image frame = render();
    // This pixel is white in the picture: the tint makes it magenta, and an opacity of 128 over
    // black leaves 128 of its red.
    EXPECT_NEAR(frame.at(12, 12).red, 128, 1);
    EXPECT_EQ(frame.at(12, 12).green, 0);
    EXPECT_EQ(frame.at(24, 4), green);
}

TEST_F(Drawing, OrderHoldsAcrossTexturesAndPlainColours) {
    const auto picture = show<Picture>({0, 0}, "four.png");
    const NodePtr under = box({0, 0, 40, 16}, {0, 0, 255});
    // A negative z puts the blue box under its own parent. It shows at x 18, in the gap between
    // the pictures, and is covered at x 2 and 26.
    under->setZ(-1);
    picture->addChild(under);
    show<Picture>({20, 0}, "four.png");
    scene->addChild(box({20, 0, 4, 4}, {255, 255, 255}));

    const Image frame = render();
    EXPECT_EQ(frame.at(2, 2), red);
    EXPECT_EQ(frame.at(18, 2), blue);
    EXPECT_EQ(frame.at(26, 2), red);
    EXPECT_EQ(frame.at(22, 2), white);
}

TEST_F(Drawing, ATileNeverShowsItsNeighboursOnTheSheet) {
    const auto tile = show<Picture>({}, "four.png");
    tile->setSource({0, 0, 8, 8});
    // The odd scales, the turn of 17 degrees and the half pixel put the tile's edges between
    // pixels, where sampling could reach over to the green and blue squares beside it.
    for (const bool smooth : {false, true})
        for (const float degrees : {0.f, 17.f})
            for (float scale = 0.5f; scale <= 4; scale += 0.29f) {
                tile->setSmooth(smooth);
                tile->setRotation(degrees);
                tile->setScale({scale, -scale});
                tile->setPosition({20 + scale, 10.5f});
                const Image frame = render();
                const auto shown = std::ranges::count(frame.pixels, red);
                EXPECT_GT(shown, 0);
                // Each pixel must be pure red or pure black; a blend with a neighbour would be
                // neither.
                EXPECT_EQ(shown + std::ranges::count(frame.pixels, black), std::ssize(frame.pixels))
                    << "scale " << scale << ", degrees " << degrees << ", smooth " << smooth;
            }
}

TEST_F(Drawing, ATallSheetShowsTheRightTileOfEachRow) {
    std::vector<std::vector<Pixel>> rows(16, {white, white});
    rows[0][1] = red;
    rows[7][1] = green;
    rows[15][1] = blue;
    writePicture("tall.png", rows, 8);
    const auto tile = show<Picture>({}, "tall.png");
    // Only these rows have a colour of their own on the right, so 64 pixels of it, 8 x 8, prove
    // the right row. Row 15 comes twice to show that going back works too.
    for (const int row : {15, 0, 7, 15}) {
        tile->setSource({8, 8 * static_cast<float>(row), 8, 8});
        EXPECT_EQ(std::ranges::count(render().pixels, rows[row][1]), 64) << "row " << row;
    }
}

TEST_F(Drawing, SmoothingBelongsToTheNodeAloneNotToItsFile) {
    // Red meets green in the middle of each, at x 24 and 84.
    const auto crisp = show<Picture>({}, "four.png");
    const auto smooth = show<Picture>({60, 0}, "four.png");
    writeMap("map.tmx", "eJxjYmBgYELCAABgAAk=");
    const auto map = show<TileMap>({0, 50}, "map.tmx");
    for (const NodePtr& node : {NodePtr(crisp), NodePtr(smooth)})
        node->setScale({3, -3});
    smooth->setSmooth(true);
    map->setSmooth(true);

    const Image frame = render();
    EXPECT_EQ(frame.at(23, 4), red);
    // The centre of pixel 83 lies at 23.5 / 3 = 7.83 in the picture, a third of the way from the
    // middle of the last red pixel at 7.5 to the first green one at 8.5. That gives about 85 of
    // green.
    EXPECT_GT(frame.at(83, 4).green, 50);
    smooth->setSmooth(false);
    // The map draws from four.png too and is still smooth, so its setting must not stick to what
    // the two share.
    EXPECT_EQ(render().at(83, 4), red);
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
    // At twice the design size, with 10 points cropped above and below.
    openScreen({60, 60});
    const NodePtr outer = box({10, 20, 20, 20}, {}, std::make_shared<ClippingNode>());
    const NodePtr inner = box({5, 5, 100, 5}, {}, std::make_shared<ClippingNode>());
    inner->addChild(box({-50, -50, 200, 200}, {255, 0, 0}));
    outer->addChild(inner);
    scene->addChild(outer);
    // Inner starts at (10 + 5, 20 + 5) and is cut by outer to x 15 to 30 and y 25 to 30. Less the
    // 10 points cropped above and at two pixels a point, that is x 30 to 60 and y 30 to 40.
    EXPECT_EQ(inkOf(render()), (Rect{30, 30, 30, 10}));

    // Inner now starts at x 40, past the end of outer at 30, and shows nothing. The small box
    // drawn after them is seen only if both clips have ended.
    inner->setPosition({30, 0});
    scene->addChild(box({0, 10, 1, 1}, {255, 0, 0}));
    EXPECT_EQ(inkOf(render()), (Rect{0, 0, 2, 2}));
}

TEST_F(Drawing, AFrameOfOtherProportionsLiesBetweenBlackBars) {
    openScreen({40, 40}, {400, 400});
    scene->addChild(box({-100, -100, 400, 400}, {255, 0, 0}));
    // The square frame fits the canvas at 80 x 80, with a bar of 20 on either side. A point is
    // then two pixels, so (60, 20) is ((60 - 20) / 2, 20 / 2).
    EXPECT_EQ(inkOf(render()), (Rect{20, 0, 80, 80}));
    EXPECT_EQ(canvas->outputToDesign({60, 20}), (Vec2{20, 10}));
}

TEST_F(Drawing, TexturesAreSharedAndComeBackAfterALostContext) {
    const std::size_t before = Texture::liveCount();
    show<Picture>({0, 0}, "four.png");
    show<Picture>({20, 0}, "four.png");
    EXPECT_EQ(Texture::liveCount(), before + 1);

    const Image first = render();
    // The old canvas is destroyed with all it held. The nodes stay as they are and must get their
    // textures back on the new one.
    openScreen();
    EXPECT_EQ(render().pixels, first.pixels);

    writePicture("four.png", {{blue}}, 16);
    EXPECT_EQ(render().at(0, 0), red);
    canvas->reloadTextures();
    EXPECT_EQ(render().at(0, 0), blue);
}

TEST_F(Drawing, APreparedPictureIsDrawnAsIfItHadNotBeen) {
    constexpr Pixel clear{};
    writePicture("edges.png", {{red, clear}, {clear, blue}}, 4);
    const auto frameOf = [this](bool prepared) {
        platform().decodeAhead = prepared;
        Texture::prepare({"edges.png", "four.png", "absent.png"});
        // Smoothing shows the colour that the clear pixels are given.
        const auto smooth = show<Picture>({0, 0}, "edges.png");
        smooth->setScale({5, -5});
        smooth->setSmooth(true);
        show<Picture>({60, 0}, "four.png");
        show<Picture>({90, 0}, "absent.png");
        const Image frame = render();
        scene->removeAllChildren();
        // Without this the second run could draw the textures left by the first, and the two ways
        // of loading would not be compared.
        Texture::clearCache();
        return frame;
    };
    const Image prepared = frameOf(true);
    // Named once, although both the preparation and the picture asked for it.
    EXPECT_EQ(badAssets, std::vector<std::string>{"absent.png"});
    const Image plain = frameOf(false);
    EXPECT_EQ(plain.at(60, 0), red);
    EXPECT_TRUE(prepared.pixels == plain.pixels);
}

TEST_F(Drawing, BadPicturesAndMapsAreReportedOnceAndDrawNothing) {
    writeAsset("text.png", "not a picture");
    writeAsset("cut.png", files::readAsset("four.png")->substr(0, 40));
    writeMap("damaged.tmx", "eJxjZGBgYAJi");
    for (int twice = 0; twice < 2; ++twice) {
        for (const char* file : {"absent.png", "text.png", "cut.png"})
            show<Picture>({}, file)->setSmooth(true);
        for (const char* file : {"absent.tmx", "damaged.tmx"})
            show<TileMap>({}, file);
        EXPECT_EQ(inkOf(render()), Rect{});
    }
    // The second round adds nothing. The cut picture comes last although it is shown before the
    // maps: its first 40 bytes still hold a whole PNG header with the size, so the damage is found
    // only when the pixels are wanted.
    EXPECT_EQ(badAssets, (std::vector<std::string>{"absent.png", "text.png", "absent.tmx", "damaged.tmx", "cut.png"}));
}

TEST_F(Drawing, AMapShowsItsTilesInOrderWithTheirFlips) {
    // A whole picture as the tile: plain, empty, mirrored, and flipped along the diagonal.
    writeMap("map.tmx", "eJxjZIAARgaGBiBWAAACzACk", "16");
    EXPECT_EQ(show<TileMap>({}, "map.tmx")->getSize(), (Size{32, 32}));

    const Image frame = render();
    EXPECT_EQ(frame.at(0, 0), red);
    EXPECT_EQ(frame.at(16, 0), black);
    EXPECT_EQ(frame.at(0, 16), green);
    // A diagonal flip swaps rows and columns, so the top right corner shows what was at the bottom
    // left.
    EXPECT_EQ(frame.at(31, 16), blue);
}

TEST_F(Drawing, AMapHasNoSeamsAtAnyZoom) {
    // The second tile, four times.
    writeMap("map.tmx", "eJxjYmBgYELCAABgAAk=");
    const auto map = show<TileMap>({}, "map.tmx");
    for (const bool smooth : {false, true})
        for (float zoom = 0.5f; zoom <= 4; zoom += 0.0625f) {
            map->setSmooth(smooth);
            map->setScale({zoom, -zoom});
            // The first 3 of the map's 16 columns lie off the screen, which leaves 13 to be seen.
            map->setPosition({-3 * zoom, 0.5f});
            const Image frame = render();
            const Rect ink = inkOf(frame);
            EXPECT_NEAR(ink.width, 13 * zoom, 1);
            EXPECT_NEAR(ink.height, 16 * zoom, 1);
            // A seam, or a colour from the next tile, would leave fewer green pixels than the box
            // has room for.
            EXPECT_EQ(std::ranges::count(frame.pixels, green), ink.width * ink.height) << zoom << ", " << smooth;
        }
}

TEST_F(Drawing, AProgressBarUncoversItsPictureFromTheLeft) {
    const auto bar = std::make_shared<ProgressBar>("four.png");
    bar->setPosition({20, 20});
    scene->addChild(bar);
    EXPECT_EQ(inkOf(render()), Rect{});
    bar->setPercent(50);
    // The bar is centred on its position, so it starts at 20 - 8 = 12, and half of its 16 columns
    // are uncovered.
    EXPECT_EQ(inkOf(render()), (Rect{12, 12, 8, 16}));
    EXPECT_EQ(render().at(19, 27), red);
}

TEST_F(Drawing, FireworksRiseAndDieDownOnceStopped) {
    writePicture("spark.png", {{white}});
    const auto fountain = Fireworks::create({.picture = "spark.png", .particles = 35, .speed = -20, .startSize = 2});
    fountain->setPosition({60, 70});
    scene->addChild(fountain);
    const auto inkAfter = [this](int frames) {
        while (frames-- > 0)
            director().update(1.f / 60);
        return inkOf(render());
    };

    // After five seconds of emission the sparks have risen more than 20 pixels from y 70, and none
    // reaches lower than its start size of 2 allows. Once stopped, those in the air live on for at
    // least half a second.
    const Rect sparks = inkAfter(300);
    EXPECT_LT(sparks.y, 50);
    EXPECT_LE(sparks.bottom(), 72);
    fountain->stopEmitting();
    EXPECT_NE(inkAfter(30), Rect{});
    EXPECT_EQ(inkAfter(120), Rect{});
}

} // namespace
} // namespace engine
