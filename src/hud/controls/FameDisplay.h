#pragma once

#include "adapter/entity/Text.h"

namespace hud::controls {

/// The island's fame and the fame that brings the next pirate, each shown up to 9999.
class FameDisplay : public Sprite {
public:
    FameDisplay();

    void setFame(unsigned value);
    void setNextFame(unsigned value);
    /// Reads the target from the number of pirates on the island.
    void updateNextFameTarget();

    const std::string& getText() const { return label->getText(); }

private:
    void show(unsigned& number, unsigned value, const char* warning);
    void updateText();

    Shared<Text> label;
    unsigned fame = 0;
    unsigned nextFame = 0;
};

} // namespace hud::controls
