/*
 * Starts each test beyond the menu and story, and offers shortcuts to the player's pirate and to
 * tapping sprites.
 */
#pragma once

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "hud/InfoMessage.h"
#include "hud/MainHUD.h"
#include "hud/controls/Button.h"
#include "island/GameScene.h"
#include "support/GameTest.h"
#include "support/Readings.h"

/// A new island, with the opening story read.
class NewGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startNewGame();
    }

    // Belongs to the current island; do not keep it across reload().
    static creatures::Pirate& captain() { return *island().getAlterEgo(); }

    void tapOn(const Sprite& sprite) { game().tap(replay::centerOnScreen(sprite)); }
};
