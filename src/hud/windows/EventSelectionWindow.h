#pragma once

#include "adapter/widgets/UIWindow.h"

class EventListItem;

namespace event {
class Event;
}

/// Keeps the island events that have been unlocked, and lists them.
class EventSelectionWindow : public UIWindow {
public:
    explicit EventSelectionWindow(Scene* scene);

    void addEvent(const Shared<event::Event>& event);
    /// An unknown id is ignored.
    void addEvent(int id);
    std::vector<Shared<event::Event>> getEvents() const;

    void show() override;
    void close() override;

    const std::vector<Shared<EventListItem>>& getRows() const { return rows; }

private:
    void runEvent(const Shared<event::Event>& event);

    std::vector<Shared<EventListItem>> rows;
    std::shared_ptr<UIScrollView> list = makeStandardList();
};
