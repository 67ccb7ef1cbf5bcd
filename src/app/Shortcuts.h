#pragma once

#include "app/BosunvaleActivity.h"
#include "engine/Geometry.h"
#include "pools/Fonts.h"
#include "pools/ResourceManager.h"
#include "util/Utils.h"

/// Short homes for the calls that every screen makes. For source files, not for headers or destructors.

inline BosunvaleActivity& hub() {
    return *BosunvaleActivity::s_instance;
}

/// These two exist from the first game on.
inline GameScene& island() {
    return *hub().getGameScene();
}

inline hud::MainHUD& mainHud() {
    return *hub().getHud();
}

inline pools::IconPool& icons() {
    return *hub().getIconPool();
}

inline const ResourceManager& resources() {
    return *ResourceManager::s_instance;
}

/// The text of a key. Many picture names are texts too: picture(localized("windowFile")).
inline std::string localized(const std::string& key) {
    return resources().getString(key);
}

inline const pools::Fonts& fonts() {
    return *pools::Fonts::s_instance;
}

inline const std::string& normalFont() {
    return fonts().getNormalFontFile();
}

inline const std::string& boldFont() {
    return fonts().getBoldFontFile();
}

inline void playSound(const std::string& id) {
    hub().getSoundPool()->play(id);
}

/// The part of the 480 x 320 design area that is on the screen.
engine::Rect visibleArea();
engine::Vec2 getVisibleCenter();
