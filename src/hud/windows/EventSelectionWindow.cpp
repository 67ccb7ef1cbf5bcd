/*
 * Lists events and starts the one whose row is pressed. The rows are kept twice: in the scroll
 * list for display, and in a vector from which getEvents reads the events back in the order they
 * were added. Whether an event can be paid for is judged on show, for the colour, and again on the
 * press.
 */
#include "hud/windows/EventSelectionWindow.h"

#include "app/Shortcuts.h"
#include "event/Event.h"
#include "hud/MainHUD.h"
#include "hud/windows/EventListItem.h"
#include "hud/windows/EventSummaryWindow.h"
#include "island/GameScene.h"
#include "pools/EventPool.h"

EventSelectionWindow::EventSelectionWindow(Scene* scene) : UIWindow(scene) {
    setTitle(localized("eventWindowTitle"));
    addButtonBelowList(203, "cancel_button.png", [this] { close(); });
    addScrollView(list);
}

void EventSelectionWindow::addEvent(const Shared<event::Event>& event) {
    const auto row = make<EventListItem>(event);
    row->setCallback([this, event] { runEvent(event); });
    addRow(*list, row);
    rows.push_back(row);
}

void EventSelectionWindow::addEvent(int id) {
    if (pools::EventPool::isKnown(id))
        addEvent(pools::EventPool::getEvent(id));
}

std::vector<Shared<event::Event>> EventSelectionWindow::getEvents() const {
    std::vector<Shared<event::Event>> events;
    for (const Shared<EventListItem>& row : rows)
        events.push_back(row->getEvent());
    return events;
}

void EventSelectionWindow::show() {
    UIWindow::show();
    // The money may have changed since the rows were last coloured.
    for (const Shared<EventListItem>& row : rows)
        row->updateCostText();
}

void EventSelectionWindow::close() {
    UIWindow::close();
    mainHud().onUIWindowClose();
}

void EventSelectionWindow::runEvent(const Shared<event::Event>& event) {
    // When the money falls short, the window stays open for another choice.
    if (island().getMoney() < event->getCost()) {
        mainHud().addMessage(localized("bottleMessageNotEnoughMoneyForEvent"));
        return;
    }
    // Closing tells the main HUD that a window has gone, so it must come before the summary is
    // handed over.
    close();
    const auto summary = make<EventSummaryWindow>(getScene());
    mainHud().showWindow(summary);
    summary->show(event);
}
