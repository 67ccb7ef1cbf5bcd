#pragma once

#include "adapter/entity/scene/IOnSceneTouchListener.h"
#include "adapter/entity/scene/ITouchArea.h"

#include <optional>
#include <vector>

class GameScene;

/// The player's fingers on the island: one pans, two zoom, and a release selects what lies under it.
class SceneListener : public IOnSceneTouchListener {
public:
    explicit SceneListener(const Shared<GameScene>& island);

    bool onSceneTouchEvent(const Shared<Scene>& scene, const TouchEvent& event) override;

    /// Something that shows itself in the detail bar when tapped; earlier ones are asked first.
    void addTouchArea(const Shared<ITouchArea>& area) { touchAreas.push_back(area); }
    void removeTouchArea(const Shared<ITouchArea>& area) { std::erase(touchAreas, area); }
    /// While set, a release only hides the detail bar.
    void setIgnoreTouches(bool ignore) { ignoreTouches = ignore; }
    /// While set, panning keeps the build menu's cursor under the screen centre.
    bool isPlacing() const { return placing; }
    void setPlacing(bool value) { placing = value; }

private:
    /// How things stood when the second finger went down.
    struct Pinch {
        float distance = 0;
        float zoom = 0;
        engine::Vec2 screenPoint;
        engine::Vec2 mapPoint;
    };

    void press(const GameScene& island, const TouchEvent& event);
    void pan(GameScene& island, engine::Vec2 finger);
    void zoom(GameScene& island, const TouchEvent& event);
    void checkDetailBarSelection(const GameScene& island, const TouchEvent& event) const;
    static void checkForAntiAliasing(float zoom, GameScene& island);

    /// Empty when no pan is under way.
    std::optional<engine::Vec2> lastTouch;
    std::optional<Pinch> pinch;
    bool placing = false;
    bool ignoreTouches = false;
    std::vector<Shared<ITouchArea>> touchAreas;
};
