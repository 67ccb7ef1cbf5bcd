#pragma once

#include "adapter/entity/scene/Scene.h"
#include "engine/Director.h"
#include "support/GameTest.h"

/// The running game with an empty scene in place of the menu, for trying sprites and widgets.
class EmptySceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::touchDispatcher().removeAll();
        scene = make<Scene>();
        scene->startReceivingTouches();
        engine::director().replaceScene(scene->wrapInEngineScene());
        game().step();
    }

    void TearDown() override {
        scene.reset();
        GameTest::TearDown();
    }

    Shared<Scene> scene;
};
