#pragma once

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "hud/InfoMessage.h"
#include "hud/MainHUD.h"
#include "replay/Driver.h"

#include <algorithm>
#include <array>

// What tests of several areas read from the running game.

/// Whether a message that ends in the text of the key is scrolling through the bottle strip or waiting to.
inline bool isAnnounced(const std::string& key) {
    const std::string text = localized(key);
    replay::require(!text.empty(), "there is no text " + key);
    return std::ranges::any_of(mainHud().getInfoMessage()->getMessages(),
                               [&](const Shared<Text>& message) { return message->getText().ends_with(text); });
}

inline std::array<int, 5> statsOf(const creatures::Pirate& pirate) {
    return {pirate.getStamina(), pirate.getPower(), pirate.getDexterity(), pirate.getLuck(), pirate.getSailing()};
}
