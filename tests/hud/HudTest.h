#pragma once

#include "GameScene.h"
#include "Shortcuts.h"
#include "hud/InfoMessage.h"
#include "hud/MainHUD.h"
#include "hud/controls/Button.h"
#include "support/GameTest.h"

#include <algorithm>

/// A new island, with the opening story read.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startNewGame();
    }

    void tapOn(const Sprite& sprite) { game().tap(centerOf(sprite)); }

    /// For a sprite whose parents lie at the origin.
    static engine::Vec2 centerOf(const Sprite& sprite) {
        return sprite.getPosition() + engine::Vec2{sprite.getWidth(), sprite.getHeight()} * 0.5f;
    }

    /// Whether the text of the key is scrolling through the bottle strip or waiting to.
    static bool isAnnounced(const std::string& key) {
        return std::ranges::count(mainHud().getInfoMessage()->getMessages(), localized(key), &Text::getText) > 0;
    }
};
