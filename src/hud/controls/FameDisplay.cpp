/*
 * Shows two numbers as one text, such as 12/40, over a background. Both setters go through show,
 * which caps the value, stores it and has the label redrawn.
 */
#include "hud/controls/FameDisplay.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "engine/Platform.h"
#include "island/GameScene.h"
#include "pools/IconPool.h"

namespace hud::controls {
namespace {

constexpr unsigned largestShown = 9999;

} // namespace

FameDisplay::FameDisplay() {
    Sprite::setPosition(200, 4);
    add<Sprite>(0, 0, 80, 14, picture("fameBackground.png"));
    // As wide as the first: our frame ends at the picture's edge, and one point more would stand out at the right.
    add<Sprite>(0, 1, 80, 12, picture("fameBackground.png"));
    const Shared<Sprite> icon = icons().getIcon(pools::IconPool::FAME);
    icon->setPosition(0, -1);
    Sprite::attachChild(icon);
    label = tinted(add<Text>(48, 0, normalFont(), "", 12, HAlign::Center, VAlign::Top), {0.5f, 0.2f, 0.16f});
    updateText();
}

void FameDisplay::setFame(unsigned value) {
    show(fame, value, "Warning, this box supports values until 9999");
}

void FameDisplay::setNextFame(unsigned value) {
    show(nextFame, value, "Warning, this box supports values up to 9999");
}

void FameDisplay::updateNextFameTarget() {
    const std::vector<int> levels = resources().getIntegerArray("fame_level");
    // The number of pirates is the index, held at the last entry: of 5 levels, 2 pirates read
    // entry 2 and 7 pirates read entry 4. For an empty list size() - 1 would wrap round, so the
    // target then stays as it is.
    if (!levels.empty())
        setNextFame(levels[std::min(island().getPirates().size(), levels.size() - 1)]);
}

void FameDisplay::show(unsigned& number, unsigned value, const char* warning) {
    if (value > largestShown) {
        engine::log("%s", warning);
        value = largestShown;
    }
    // std::exchange stores the new value and returns the old one, so setting the same number again
    // does not restart the fade.
    if (std::exchange(number, value) != value)
        updateText();
}

void FameDisplay::updateText() {
    label->setText(toString(fame) + "/" + toString(nextFame));
    label->run(engine::actions::fadeIn(1));
}

} // namespace hud::controls
