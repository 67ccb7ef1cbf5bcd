/*
 * Builds a row from an event's name, a gold picture and a price. The price text starts empty and
 * updateCostText fills it, so the same method can refresh the row later.
 */
#include "hud/windows/EventListItem.h"

#include "adapter/entity/Text.h"
#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "event/Event.h"
#include "island/GameScene.h"

EventListItem::EventListItem(const Shared<event::Event>& event) : UIButton(0, 0, "singleListItem.png"), event(event) {
    setSelectColor(UIWindow::LIST_ITEM_SELECT_COLOR);
    tinted(add<Text>(5, 17, boldFont(), event->getName(), engine::Size{176, 18}, HAlign::Left, VAlign::Center, 13),
           colors::brown);
    addSprite(180, 8, "gold.png");
    costText = add<Text>(205, 17, boldFont(), "", 13, HAlign::Left, VAlign::Center);
    updateCostText();
}

void EventListItem::updateCostText() {
    costText->setText(toString(event->getCost()));
    // Money equal to the cost is enough: 100 against 100 stays brown, 99 does not.
    costText->setColor(island().getMoney() < event->getCost() ? colors::tooDear : colors::brown);
}
