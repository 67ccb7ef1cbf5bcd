/*
 * Adds a number to the HUD, animates it towards the money display and lets it remove itself at the
 * end.
 */
#include "hud/FlyingAmount.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "hud/MainHUD.h"

using namespace engine::actions;

namespace hud {

void flyAmountToMoney(int amount) {
    constexpr float magnification = 10;
    const engine::Vec2 moneyDisplay{visibleArea().right() - 23, visibleArea().y + 12};

    const auto number = tinted(
        mainHud().add<Text>(200, 150, pools::Fonts::boldFile, toString(amount), 12, HAlign::Center, VAlign::Center),
        colors::black);
    number->setAlpha(0);
    // The text's own scale, which is another on each screen.
    const engine::Vec2 ownSize = number->getNode()->getScale();
    number->getNode()->setScale(ownSize * magnification);
    // Growing visible and shrinking take 0.3 seconds; fading out runs from 0.4 to 0.6, ending with
    // the flight. The raw pointer keeps the text's own action from owning the text.
    number->run(sequence(together(fadeTo(0.3f, 200), scaleTo(0.3f, ownSize),
                                  easeOut(moveTo(amountFlightSeconds, moneyDisplay), 1),
                                  sequence(delay(0.4f), fadeTo(0.2f, 0))),
                         call([landed = number.get()] { landed->detachSelf(); })));
}

} // namespace hud
