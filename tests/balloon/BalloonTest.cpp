/*
 * Drives the game through a scripted player and checks speech balloons and tips by the pictures
 * and texts on screen. The layout test adds balloons straight to the scene, whereas the tip and
 * village tests go through manager singletons, whose state outlasts any single call. Time passes
 * only through wait and step, so each expectation holds for the moment reached by the waits before
 * it.
 */
#include "adapter/entity/Text.h"
#include "balloon/BalloonManager.h"
#include "balloon/SpeechBalloon.h"
#include "balloon/TipBalloonManager.h"
#include "support/EmptySceneTest.h"
#include "support/NewGameTest.h"

using balloon::SpeechBalloon;

namespace {

using BalloonTest = EmptySceneTest;
using VillageTalkTest = NewGameTest;

constexpr const char* frame = "BubbletextBox.png";

TEST_F(BalloonTest, TheWordsLieInsideTheFrameOnEitherSideOfTheTail) {
    for (const bool flipped : {false, true})
        for (const char* words : {"Arr!", "Who has hidden my other boot?",
                                  "I have sailed the seven seas, and six of them were too wet for my liking."}) {
            const auto balloon = scene->add<SpeechBalloon>(words, flipped);
            balloon->setPosition(screenCenter);
            game().wait(1);
            const engine::Rect text = game().findText(words)->box;
            const engine::Rect first = game().findPicture("BubbletopLeft.png")->box;
            const engine::Rect last = game().findPicture("BubblebottomRight.png")->box;
            // Equal margins left and right, to within one unit, mean that the text is centred in
            // the frame whatever its length.
            EXPECT_NEAR(text.x - first.x, last.right() - text.right(), 1) << words;
            EXPECT_GE(text.y, first.y + 1) << words;
            EXPECT_LE(text.bottom(), last.bottom()) << words;
            // A flipped balloon has its tail to the right of the text's centre, an unflipped one
            // does not.
            EXPECT_EQ(text.center().x < game().findPicture("BubblespeechDongle.png")->box.center().x, flipped);
            // Removed before the next pass, so that findPicture meets the pieces of one balloon
            // only.
            balloon->detachSelf();
        }
}

TEST_F(BalloonTest, ATipIsShownOnceAndATapClosesAllOfThem) {
    TipBalloonManager& tips = *TipBalloonManager::s_instance;
    tips.attachTipAt(100, 100, scene.get(), "tip-tactics");
    tips.attachTipAt(250, 200, scene.get(), "tip-hold-event");
    game().wait(1);
    game().tapPicture(frame);
    // The same key as the first tip: asking again must not bring the frame back.
    tips.attachTipAt(100, 100, scene.get(), "tip-tactics");
    game().wait(1);
    EXPECT_FALSE(game().showsPicture(frame));
}

TEST_F(BalloonTest, AnOpenTipEndsWithItsScene) {
    auto passing = make<Scene>();
    TipBalloonManager::s_instance->attachTipAt(100, 100, passing.get(), "tip-tactics");
    // A weak handle, since a shared one would itself keep the tip alive and the check would fail.
    const Weak<Sprite> tip = passing->getChildren().front();
    passing.reset();
    game().step();
    EXPECT_TRUE(tip.expired());
    TipBalloonManager::s_instance->clearTips();
}

TEST_F(VillageTalkTest, ALaterBalloonGoesWithTheFirst) {
    balloon::BalloonManager& manager = *balloon::BalloonManager::s_instance;
    manager.gameStarted(island().getAlterEgo());
    game().wait(3);
    manager.onQuestFinished(island().getAlterEgo(), true);
    // The second balloon comes 3 seconds after the first. At 5.3 seconds both are open, at 5.5
    // both are gone, although the second has then lasted only 2.5.
    game().wait(2.3);
    EXPECT_EQ(manager.getBalloons().size(), 2u);
    game().wait(0.2);
    EXPECT_TRUE(manager.getBalloons().empty());
    EXPECT_FALSE(game().showsPicture(frame));
}

} // namespace
