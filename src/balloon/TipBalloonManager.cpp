/*
 * Shows a tip as a balloon in a given scene unless its key is already listed, and closes all open
 * tips together when one is pressed or clearTips is called. The open list holds only weak
 * pointers, so a tip whose scene or balloon has gone is simply dropped.
 */
#include "balloon/TipBalloonManager.h"

#include "adapter/entity/scene/Scene.h"
#include "app/Shortcuts.h"
#include "balloon/SpeechBalloon.h"
#include "engine/Actions.h"

using namespace engine::actions;
using balloon::SpeechBalloon;

namespace {

constexpr float closeStepSeconds = 0.1f;

void animateBalloonClose(SpeechBalloon& tip) {
    tip.clearEntityModifiers();
    tip.run(sequence(SpeechBalloon::shrink(closeStepSeconds), call([&tip] { tip.detachSelf(); })));
}

} // namespace

void TipBalloonManager::attachTipAt(float x, float y, Scene* scene, const std::string& key) {
    if (std::ranges::find(shownTips, key) != shownTips.end())
        return;
    addShownTip(key);
    const auto tip = scene->add<SpeechBalloon>(localized(key), false);
    tip->setPosition(x, y);
    openTips.push_back({scene->weak_from_this(), tip});
    scene->registerAnonymousTouchArea(tip->getTextBox(), [this](const Shared<Sprite>&, const TouchEvent& event) {
        return detachBalloonCallback(event);
    });
}

// Only the press closes the tips, but every event on a balloon returns true.
bool TipBalloonManager::detachBalloonCallback(const TouchEvent& event) {
    if (event.isDown())
        clearTips();
    return true;
}

void TipBalloonManager::clearTips() {
    for (; !openTips.empty(); openTips.pop_back()) {
        const Shared<Scene> scene = openTips.back().scene.lock();
        const Shared<SpeechBalloon> tip = openTips.back().balloon.lock();
        if (scene && tip) {
            // Done before the closing animation, so a shrinking tip takes no more taps.
            scene->unregisterAnonymousTouchArea(tip->getTextBox());
            animateBalloonClose(*tip);
        }
    }
}
