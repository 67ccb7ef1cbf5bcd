/*
 * Surrounds a test with a temporary package folder, a scene and, when first needed, an offscreen
 * canvas. Tests write assets into the folder, add nodes with show and read a frame back with
 * render, and inkOf reduces it to the box that holds something drawn. What the engine reports as a
 * bad asset gathers in badAssets, in order.
 */
#pragma once

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace engine {

// The plus turns a channel into an int, which prints as a number rather than as a character.
inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << "(" << +pixel.red << ", " << +pixel.green << ", " << +pixel.blue << ", " << +pixel.alpha << ")";
}

/// Gives the engine a package of its own, with the default font and whatever assets the test writes, and a scene.
class PackageTest : public testing::Test {
protected:
    static constexpr Pixel black{0, 0, 0, 255};
    static constexpr Pixel white{255, 255, 255, 255};
    static constexpr Pixel red{255, 0, 0, 255};
    static constexpr Pixel green{0, 255, 0, 255};
    static constexpr Pixel blue{0, 0, 255, 255};

    void SetUp() override {
        // Replaces the six X in folder itself, so nothing may use the name before this.
        ASSERT_TRUE(mkdtemp(folder.data()));
        std::filesystem::create_directory(folder + "/assets");
        platform().packageDirectory = folder;
        platform().onBadAsset = [this](const std::string& file) { badAssets.push_back(file); };
        borrowAsset("Roboto-Condensed.ttf");
        director().reset();
        director().pushScene(scene);
        director().update(0);
    }

    void TearDown() override {
        // The director lets go of the scene and of its bare pointer to the canvas while the
        // fixture still owns both.
        director().reset();
        director().setCanvas(nullptr);
        resetPlatform();
        std::filesystem::remove_all(folder);
    }

    static void borrowAsset(const std::string& name) {
        // Since this is a link, remove_all takes it away and leaves the program's own asset in
        // place.
        std::filesystem::create_symlink(files::programDirectory() + "/assets/" + name, files::assetPath(name));
    }

    static void writeAsset(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(files::replace(files::assetPath(name), bytes));
    }

    /// Each colour fills a square of `side` pixels.
    static void writePicture(const std::string& name, const std::vector<std::vector<Pixel>>& rows, int side = 1) {
        Image image(side * static_cast<int>(rows[0].size()), side * static_cast<int>(rows.size()));
        // With a side of 8, pixel (9, 3) takes rows[0][1]. The width comes from the first row, so
        // all rows need the same length.
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.at(x, y) = rows[y / side][x / side];
        ASSERT_TRUE(image.savePng(files::assetPath(name)));
    }

    /// A screen of 120 x 80 pixels.
    void openScreen(Size design = {120, 80}, Size frame = {120, 80}) {
        director().setDesignSize(design);
        director().setFrameSize(frame);
        canvas.reset();
        canvas = Canvas::offscreen(120, 80);
        director().setCanvas(canvas.get());
    }

    Image render() {
        if (!canvas)
            openScreen();
        director().draw();
        return canvas->readPixels();
    }

    /// Adds a node that reads upright, with its top-left corner at the position.
    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> show(Vec2 position, Arguments&&... arguments) {
        auto node = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        // A picture's first row lies at its greatest y, so it is anchored by that edge and turned
        // over: 16 high at {20, 0}, it covers rows 0 to 15.
        node->setAnchor({0, 1});
        node->setScale({1, -1});
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    /// The box around all that is not black.
    static Rect inkOf(const Image& image) {
        // The box starts inside out, so the first pixel found sets all four sides. Right and
        // bottom lie one past the last pixel, so a right of 0 can only mean that none was found.
        int left = image.width, top = image.height, right = 0, bottom = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.at(x, y) != black) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x + 1);
                    bottom = std::max(bottom, y + 1);
                }
        return right == 0 ? Rect{} : Rect{float(left), float(top), float(right - left), float(bottom - top)};
    }

    std::string folder = testing::TempDir() + "engine-test-XXXXXX";
    std::vector<std::string> badAssets;
    NodePtr scene = std::make_shared<Node>();
    std::unique_ptr<Canvas> canvas;
};

} // namespace engine
