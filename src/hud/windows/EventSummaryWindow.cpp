/*
 * Fills a window with one event's name, icon, description and stat changes, and lets the player
 * hold the event or go back. show() builds the contents anew on each call and close() removes
 * them. Holding triggers the event at once, then plays fireworks and closes the window; going back
 * closes it and returns to the event selection.
 */
#include "hud/windows/EventSummaryWindow.h"

#include "adapter/entity/Text.h"
#include "adapter/entity/TiledSprite.h"
#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "engine/Actions.h"
#include "engine/Fireworks.h"
#include "event/Event.h"
#include "hud/IconSet.h"
#include "hud/MainHUD.h"

using namespace engine::actions;

namespace {

constexpr float iconScale = 0.2f;
constexpr float fireworksSeconds = 1.5f;
constexpr float afterglowSeconds = 0.5f;

} // namespace

void EventSummaryWindow::show(const Shared<event::Event>& chosen) {
    // The event is kept because the hold button needs it long after show() has returned.
    event = chosen;
    backButton = addButton(137, 220, "previous_button.png", [this] { cancelCallback(); });
    holdButton = addButton(270, 220, "holdEventButton.png", [this] { holdEvent(); });
    setTitle(event->getName());

    const auto icon = add<TiledSprite>(130, 91, event->getIcon());
    icon->setScale(iconScale);
    icon->setAntialiased(true);
    tinted(add<Text>(295, 91, normalFont(), event->getDescription(), engine::Size{147, 114}, HAlign::Center,
                     VAlign::Top, 13),
           colors::brown);
    addStatChanges();

    TipBalloonManager::s_instance->attachTipAt(304, 220, getScene(), "tip-hold-event");
    UIWindow::show();
}

void EventSummaryWindow::addStatChanges() {
    const auto changes = add<IconSet>(125, 186, engine::Vec2{50, 0});
    changes->buildingIcon(IconSet::STAMINA, event->getChange(event::Event::STAMINA));
    changes->buildingIcon(IconSet::POWER, event->getChange(event::Event::POWER));
    changes->buildingIcon(IconSet::DEXTERITY, event->getChange(event::Event::DEXTERITY));
    changes->buildingIcon(IconSet::LUCK, event->getChange(event::Event::LUCK));
    changes->buildingIcon(IconSet::SAILING, event->getChange(event::Event::SAILING));
}

void EventSummaryWindow::close() {
    // show() adds new buttons and sprites on each call, so the old ones must go or they would pile
    // up.
    detachAllButtonsAndSprites();
    UIWindow::close();
}

void EventSummaryWindow::holdEvent() {
    // Both buttons stay off while the fireworks run, so the event can't be held twice and the
    // player can't go back while the closing sequence is still pending.
    holdButton->disable();
    backButton->disable();
    // The tip stands right in front of the fountain.
    TipBalloonManager::s_instance->clearTips();

    const auto fireworks = engine::Fireworks::create({.picture = "firework.png",
                                                      .particles = 35,
                                                      .gravity = {0, 90},
                                                      .speed = -180,
                                                      .startSize = 4,
                                                      .startSizeVariance = 1});
    fireworks->setPosition({300, 235});
    attachChild(fireworks);

    event->holdEvent();

    // One step, because closing stops this window's actions.
    const auto returnToIsland = [this] {
        close();
        mainHud().onUIWindowClose();
    };
    // Particles are emitted for 1.5 seconds. The further 0.5 seconds let those still in flight be
    // seen before the window closes, 2 seconds after the press.
    run(sequence(delay(fireworksSeconds), call([fireworks] { fireworks->stopEmitting(); }), delay(afterglowSeconds),
                 call(returnToIsland)));
}

void EventSummaryWindow::cancelCallback() {
    close();
    mainHud().attachEventSelectionWindow();
}
