#include "hud/windows/AfterQuestWindow.h"

#include "app/Shortcuts.h"
#include "creatures/Ship.h"
#include "event/Event.h"
#include "factories/PanelFactory.h"
#include "factories/ShipFactory.h"
#include "hud/MainHUD.h"
#include "hud/controls/UnlockedItem.h"
#include "pools/EventPool.h"
#include "pools/IconPool.h"
#include "pools/ItemPool.h"
#include "quest/QuestRewards.h"
#include "structures/Panel.h"

namespace hud::windows {

namespace {

constexpr engine::Vec2 framePositions[] = {{15, 45}, {105, 45}, {195, 45}, {15, 110}, {105, 110}, {195, 110}};

struct IconPlace {
    engine::Vec2 position;
    float scale = 1;
};

// Our ship tiles are 112 points square, with the mast near the top; at 0.7 they would fill the frame and more. The
// ships are drawn 6 points right of their tiles' middle, and it is the ship that stands in the frame's middle.
constexpr IconPlace shipIcon{{19, 17}, 0.4f};
// Our event pictures are paintings of 420 x 420 pixels, so a fifth of them would still cover the whole frame.
constexpr IconPlace eventIcon{{24, 17}, 0.1f};
constexpr IconPlace itemIcon{{25, 20}, 2.5f};

} // namespace

AfterQuestWindow::AfterQuestWindow() : Window(localized("afterQuestUnlockWindowTitle")) {
    for (const engine::Vec2 position : framePositions)
        add<Sprite>(position.x, position.y, picture("AfterQuestUnlockFrame.png"));
    okButton = add<TiledSprite>(116, 182, icons().getButton(pools::IconPool::OK_BUTTON));
}

Shared<controls::UnlockedItem> AfterQuestWindow::fill(Slot slot, const Shared<TiledTextureRegion>& region,
                                                      const std::string& name) {
    auto& entry = unlockedItems[slot];
    detachChild(entry);
    entry = add<controls::UnlockedItem>(0, 0, region, name);
    entry->setPosition(framePositions[slot]);
    return entry;
}

void AfterQuestWindow::addShip(const std::string& id) {
    if (const auto ship = factories::ShipFactory().createShip(id))
        fill(SHIP, ship->getTextureRegion(), ship->getName())->placeIcon(shipIcon.position, shipIcon.scale);
}

void AfterQuestWindow::addPanel(Slot slot, const std::string& id) {
    if (const auto panel = factories::PanelFactory::s_instance->createBuilding(id))
        fill(slot, panel->getTextureRegion(), panel->getName());
}

void AfterQuestWindow::addEvent(const std::string& eventReward) {
    if (eventReward.empty())
        return;
    const int number = quest::parseEventNumber(eventReward);
    if (!pools::EventPool::isKnown(number))
        return;
    const auto event = pools::EventPool::getEvent(number);
    fill(EVENT, event->getIcon(), event->getName())->placeIcon(eventIcon.position, eventIcon.scale);
}

void AfterQuestWindow::addItem(const std::string& id) {
    if (const auto item = hub().getItemPool()->getItem(id))
        fill(ITEM, item->getTextureRegion(), item->getName())->placeIcon(itemIcon.position, itemIcon.scale);
}

void AfterQuestWindow::clearContents() {
    for (const auto& entry : std::exchange(unlockedItems, {}))
        detachChild(entry);
}

bool AfterQuestWindow::onAreaTouched(const TouchEvent& event) {
    if (event.isDown()) {
        okButtonPressed = okButton->isUnder(event);
    } else if (event.isUp() && std::exchange(okButtonPressed, false) && okButton->isUnder(event)) {
        clearContents();
        mainHud().detachAfterQuestWindow();
    }
    return true;
}

} // namespace hud::windows
