/*
 * Feeds single command lines to the replay driver and checks what it reads from the screen, where
 * its touches land and what it says when a line fails. The fixture puts an empty scene over the
 * game and makes itself the touch receiver, so a test can place labels at known points and read
 * the resulting touches from lastTouches. Failures arrive as exceptions, which failureOf() turns
 * into text. The tests at the end build drivers of their own instead, to check the start of the
 * game and that equal seeds draw equal frames.
 */
#include "replay/Driver.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Picture.h"
#include "engine/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Vec2;

struct ClippingNode : engine::Node {
    bool clipsChildren() const override { return true; }
};

/// Puts a scene of its own over the game, and takes the touches for itself.
class Replay : public testing::Test, public engine::TouchReceiver {
protected:
    void SetUp() override {
        driver.wait(1);
        // Clears the receivers that the game has registered during its first second. The fixture
        // is added only afterwards, or it would be removed as well.
        engine::touchDispatcher().removeAll();
        engine::touchDispatcher().add(*this);
        engine::director().pushScene(scene);
        driver.step();
    }

    void onTouches(engine::TouchPhase, std::span<const engine::Touch> touches) override {
        // Copies the touches, since a span does not own them. Each call replaces the last, so
        // after a command the list holds its final phase.
        lastTouches.assign(touches.begin(), touches.end());
    }

    static engine::NodePtr addText(engine::Node& parent, const std::string& text, Vec2 centre) {
        const auto label = std::make_shared<engine::Label>(text, engine::TextStyle{});
        label->setAnchor({0.5f, 0.5f});
        label->setPosition(centre);
        parent.addChild(label);
        return label;
    }

    // Gives an empty text if the line succeeds. Exceptions of other types pass through and fail
    // the test.
    std::string failureOf(const std::string& line) {
        try {
            driver.execute(line);
        } catch (const replay::Failure& failure) {
            return failure.what();
        }
        return "";
    }

    replay::Driver driver;
    engine::NodePtr scene = std::make_shared<engine::Node>();
    std::vector<engine::Touch> lastTouches;
};

TEST_F(Replay, OnlyWhatCanBeSeenIsOnTheScreen) {
    addText(*scene, "hidden", {50, 50})->setVisible(false);
    addText(*scene, "transparent", {50, 50})->setOpacity(0);
    addText(*scene, "outside", {600, 50});
    const auto view = std::make_shared<ClippingNode>();
    view->setSize({100, 100});
    scene->addChild(view);
    addText(*view, "scrolled away", {50, 150});
    const engine::NodePtr half = addText(*view, "\"half\"\n島", {50, 100});
    const engine::Size size = half->getSize();
    // Scales the label to 40 by 21 around (50, 100), so it reaches from 89.5 to 110.5 while the
    // view ends at 100. The screen lists the whole box, but the tap goes to the middle of the
    // visible part, (89.5 + 100) / 2 = 94.75. The line break in the text is matched by a space.
    half->setScale({40 / size.width, 21 / size.height});

    EXPECT_EQ(driver.execute("screen"), R"({"nodes":[{"text":"\"half\"\n島","box":[30,89.5,40,21]}]})");
    driver.execute("tap text \"half\" 島");
    EXPECT_NEAR(lastTouches.at(0).position.y, 94.75, 0.01);
}

TEST_F(Replay, ATapGoesToTheTopmostMatchAndPrefersAnExactOne) {
    addText(*scene, "Sell", {100, 50});
    addText(*scene, "Sell", {100, 100});
    addText(*scene, "Sell all", {100, 150});
    driver.execute("  tap text Sell  # a comment");
    EXPECT_EQ(lastTouches.at(0).position.y, 100);
    // No label reads just "ell", so a part is enough, and the last one drawn wins, at 150. The
    // pinch then ends with its fingers 60 apart around x = 200, the second at 200 + 30.
    driver.execute("tap text ell");
    EXPECT_EQ(lastTouches.at(0).position.y, 150);
    driver.execute("pinch 200 100 20 60");
    EXPECT_EQ(lastTouches.at(1).position, (Vec2{230, 100}));
}

TEST_F(Replay, ALineThatCannotBeCarriedOutSaysWhy) {
    addText(*scene, "Ahoy", {50, 50});
    const std::pair<const char*, const char*> cases[] = {
        {"# nothing", ""},
        {"expect scene menu", ""},
        {"jump", "unknown command \"jump\""},
        {"tap 10", "an argument is missing"},
        {"tap 10 2o", "\"2o\" is not a number"},
        {"wait 1 2", "unexpected \"2\""},
        {"release", "no finger is down"},
        {"tap picture Ahoy", "\"Ahoy\" is not on the screen"},
        {"expect text Avast", "the text \"Avast\" is not on the screen"},
        {"expect no text Ahoy", "the text \"Ahoy\" is on the screen"},
        {"expect money 5", "money is 0, not 5"},
        {"expect rum 5", "the state has no \"rum\""},
        {"console fps", "the game was launched without its console"},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_EQ(failureOf(line), reason) << line;
}

TEST_F(Replay, AMessageBoxOrAMissingAssetEndsTheRun) {
    // Waiting itself cannot fail here: the next command reports what has happened in the meantime.
    // The second reason differs from the first, so a box is reported once.
    engine::showMessageBox("Assert error", "here");
    EXPECT_EQ(failureOf("wait 1"), "Assert error: here");
    scene->addChild(std::make_shared<engine::Picture>("absent.png"));
    EXPECT_EQ(failureOf("wait 1"), "missing or broken asset: absent.png");
}

TEST(ReplayRuns, AFullIslandAsTheFirstLineWaitsForTheMainMenu) {
    replay::Driver driver;
    driver.execute("fullisland");
    EXPECT_EQ(driver.state().scene, "island");
}

TEST(ReplayRuns, TheSameSeedGivesTheSameFramesAndLeavesNothingBehind) {
    std::string folder;
    const auto run = [&folder] {
        replay::Driver driver({.size = {480, 320}, .seed = 7});
        folder = driver.getSaveDirectory();
        driver.wait(20);
        EXPECT_NEAR(engine::now(), 27, 0.1);
        return driver.render().pixels;
    };
    // Counted before the first driver exists. Each run destroys its driver on return, so both the
    // nodes and the save folder must be gone at the end.
    const std::size_t nodesBefore = engine::Node::liveCount();
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print the pixels of both frames on a
    // mismatch.
    EXPECT_TRUE(run() == run());
    EXPECT_EQ(engine::Node::liveCount(), nodesBefore);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

} // namespace
