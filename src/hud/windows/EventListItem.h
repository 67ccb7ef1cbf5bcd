#pragma once

#include "adapter/widgets/UIButton.h"

class Text;

namespace event {
class Event;
}

/// One row of the events list: the name and the price.
class EventListItem : public UIButton {
public:
    explicit EventListItem(const Shared<event::Event>& event);

    const Shared<event::Event>& getEvent() const { return event; }
    /// The price is red while the island cannot pay it.
    void updateCostText();

private:
    Shared<event::Event> event;
    Shared<Text> costText;
};
