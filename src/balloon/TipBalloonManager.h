#pragma once

#include "util/Shared.h"
#include "util/Singleton.h"

#include <string>
#include <vector>

class Scene;
class TouchEvent;

namespace balloon {
class SpeechBalloon;
}

/// Shows each tip once in a game, as a balloon that stays until a tip is tapped or a window closes.
class TipBalloonManager : public Singleton<TipBalloonManager> {
public:
    TipBalloonManager() : Singleton(this) {}

    /// Shows the text of the key with the balloon's tail at (x, y), unless that tip has been shown before.
    void attachTipAt(float x, float y, Scene* scene, const std::string& key);
    void clearTips();

    /// The keys, in the order in which they were shown. They are saved with the game.
    const std::vector<std::string>& getShownTips() const { return shownTips; }
    void addShownTip(const std::string& key) { shownTips.push_back(key); }
    void forgetShownTips() { shownTips.clear(); }

private:
    bool detachBalloonCallback(const TouchEvent& event);

    /// The scene owns the balloon, so a tip goes with it.
    struct OpenTip {
        Weak<Scene> scene;
        Weak<balloon::SpeechBalloon> balloon;
    };

    std::vector<std::string> shownTips;
    std::vector<OpenTip> openTips;
};
