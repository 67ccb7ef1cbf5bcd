/*
 * Checks that a tap on one of the main menu's walkers brings the saucer only while the menu is not
 * paused. The test pauses the menu, as a covering window would, expects no saucer, then resumes it
 * and expects one within a second.
 */
#include "app/Shortcuts.h"
#include "menu/MainMenuScene.h"
#include "support/GameTest.h"

namespace {

using MenuWalkers = GameTest;

TEST_F(MenuWalkers, AreAbductedByATapUnlessAWindowCoversThem) {
    const auto tapAWalker = [&] {
        for (const replay::ScreenNode& node : game().screen())
            if (node.content.starts_with("pirate") && node.box.x > 150 && node.box.x < 300) {
                game().tap(node.box.center());
                return true;
            }
        return false;
    };
    const auto saucerComes = [&] { return game().waitUntil([&] { return game().showsPicture("saucer.png"); }, 1); };

    hub().getMainMenuScene()->pause();
    ASSERT_TRUE(game().waitUntil(tapAWalker, 60));
    EXPECT_FALSE(saucerComes());

    hub().getMainMenuScene()->resume();
    ASSERT_TRUE(game().waitUntil(tapAWalker, 60));
    EXPECT_TRUE(saucerComes());
}

} // namespace
