/*
 * Checks that text looks the same in a window that was enlarged as in one that started large, and
 * that a window of another shape keeps the layout. The labels of a scene are written out as lines
 * of text with their size and place, which makes two whole menus comparable at once. One label is
 * also cut from the rendered frame and compared by its pixels. Boxes are in design points, so the
 * screen scale turns them into pixels.
 */
#include "app/Shortcuts.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "support/GameTest.h"

#include <cstdlib>
#include <sstream>

namespace {

using replay::MainMenuButton;

// Both sizes have the shape 3 to 2, so growing from one to the other changes just the scale, from
// 1 to 2.5 pixels per point.
constexpr engine::Size smallWindow{480, 320};
constexpr engine::Size largeWindow{1200, 800};

/// Every label of the running scene as a line: its text, the pixels that it is rendered in, and where it lies.
std::vector<std::string> describeLabels(engine::Node& node, std::vector<std::string> lines = {}) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        const engine::Rect box = replay::boxOnScreen(node);
        std::ostringstream line;
        // One decimal is enough to see a shift, and it hides tiny rounding differences between the
        // two runs.
        line.precision(1);
        line << std::fixed << '"' << label->getText() << "\" at " << int(label->getStyle().size) << " pixels, "
             << label->getTextArea().width << " x " << label->getTextArea().height << " pixels, on " << box.x << ' '
             << box.y << ' ' << box.width << ' ' << box.height;
        lines.push_back(line.str());
    }
    // Each label comes before those of its children, so equal scenes give equal lists, in order as
    // well.
    for (const engine::NodePtr& child : node.getChildren())
        lines = describeLabels(*child, std::move(lines));
    return lines;
}

/// The pixels of a rendered frame that show a box of design points.
engine::Image crop(const engine::Image& frame, const engine::Rect& box, float scale) {
    // Fractions are cut off: at a scale of 2.5, a box at x = 11 starts at pixel 27. The box must
    // lie within the frame, since nothing is clipped here.
    const int left = static_cast<int>(box.x * scale);
    const int top = static_cast<int>(box.y * scale);
    engine::Image part(static_cast<int>(box.width * scale), static_cast<int>(box.height * scale));
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            part.at(x, y) = frame.at(left + x, top + y);
    return part;
}

// The second image is read at the first one's indices, so both must have the same size; the caller
// asserts that before.
int countDifferentPixels(const engine::Image& first, const engine::Image& second) {
    constexpr int leastDifference = 16;
    int count = 0;
    for (std::size_t index = 0; index < first.pixels.size(); ++index) {
        const engine::Pixel one = first.pixels[index];
        const engine::Pixel other = second.pixels[index];
        // The differences of the three channels are added up, so 6 + 6 + 4 = 16 still passes as
        // equal and 17 counts as different.
        count += std::abs(one.red - other.red) + std::abs(one.green - other.green) + std::abs(one.blue - other.blue) >
                 leastDifference;
    }
    return count;
}

/// What the player sees of the text on the main menu and in its new-game form.
struct MenuTexts {
    std::vector<std::string> form;
    std::vector<std::string> menu;
    engine::Image loadGameLabel;
};

class WindowSizeTest : public GameTest {
protected:
    /// In the new-game form, which is open when the window takes its size.
    MenuTexts readMenu(engine::Size launched, engine::Size shown) {
        // The size is an option of the launch, so it has to be set before the relaunch.
        options.size = launched;
        relaunch();
        tapMainMenu(MainMenuButton::NewGame);
        // The form is open during the resize, so its labels, and those of the menu read
        // afterwards, have to be adapted to the new scale instead of being made for it.
        if (shown != launched)
            game().resize(shown);

        MenuTexts texts;
        texts.form = describeLabels(*engine::director().getRunningScene());
        game().tapPicture(localized("mainMenuButtonCancelStart"));
        texts.menu = describeLabels(*engine::director().getRunningScene());
        const auto label = game().findText(localized("mainMenuLoad"));
        replay::require(label.has_value(), "the menu has no Load Game button");
        texts.loadGameLabel = crop(game().render(), label->box, engine::director().getScreenScale());
        return texts;
    }
};

TEST_F(WindowSizeTest, TextInAWindowThatGrowsLooksAsInOneThatStartedLarge) {
    const MenuTexts started = readMenu(largeWindow, largeWindow);
    const MenuTexts grown = readMenu(smallWindow, largeWindow);
    EXPECT_EQ(grown.form, started.form);
    EXPECT_EQ(grown.menu, started.menu);
    ASSERT_EQ(grown.loadGameLabel.width, started.loadGameLabel.width);
    ASSERT_EQ(grown.loadGameLabel.height, started.loadGameLabel.height);
    // Edges may be smoothed a little differently, so as many pixels may differ as the label is
    // wide, which is one row's worth.
    EXPECT_LE(countDifferentPixels(grown.loadGameLabel, started.loadGameLabel), started.loadGameLabel.width);
}

TEST_F(WindowSizeTest, AWindowOfAnotherShapeKeepsTheLayoutAndScalesTheText) {
    options.size = {960, 640};
    relaunch();
    const engine::Rect visible = visibleArea();
    const auto before = game().findText(localized("mainMenuLoad"));
    game().resize({2000, 800});
    // The window is wider than the design's shape, so the height decides: 800 * 1.5 = 1200, and
    // the rest of the width stays outside the frame.
    EXPECT_EQ(engine::director().getFrameSize(), largeWindow);
    EXPECT_EQ(visibleArea(), visible);
    const auto after = game().findText(localized("mainMenuLoad"));
    // Both texts must have been found before their boxes are read; the assertion ends the test
    // otherwise.
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(after->box.center().x, before->box.center().x, 0.5);
    EXPECT_NEAR(after->box.center().y, before->box.center().y, 0.5);
    // A window without height gives no usable scale, so the frame keeps its last size.
    game().resize({100, 0});
    EXPECT_EQ(engine::director().getFrameSize(), largeWindow);
}

} // namespace
