#pragma once

#include "adapter/widgets/UIButton.h"

class IconSet;

namespace creatures {
class Pirate;
class Warrior;
} // namespace creatures

/// One row of a crew list: picture, name and the stats at the time it was made. Its window sets the callback.
class BeingListItem : public UIButton {
public:
    explicit BeingListItem(const Shared<creatures::Pirate>& pirate);
    explicit BeingListItem(const Shared<creatures::Warrior>& warrior);

    /// Empty in the row of a plain warrior.
    Shared<creatures::Pirate> getPirate() const;

private:
    BeingListItem(const Shared<creatures::Warrior>& warrior, const std::string& caption, float statSpacing,
                  engine::Vec2 portraitPosition, int portraitTile);

    Shared<creatures::Warrior> being;
    Shared<IconSet> stats;
};
