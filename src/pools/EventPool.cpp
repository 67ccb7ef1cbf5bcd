#include "pools/EventPool.h"

#include "adapter/entity/TextureRegion.h"
#include "app/Shortcuts.h"
#include "event/Event.h"

namespace pools {

Shared<event::Event> EventPool::getEvent(int id) {
    auto made = make<event::Event>(id);
    if (isKnown(id))
        setUp(*made);
    return made;
}

void EventPool::setUp(event::Event& event) {
    const std::string key = "event" + toTwoDigits(event.getId());
    // The cost, then the stat changes; what a short list lacks counts as 0.
    std::vector<int> numbers = resources().getIntegerArray(key);
    numbers.resize(1 + event::Event::STAT_COUNT);
    event.setUp(localized(key + "Name"), localized(key + "Description"), numbers.front(),
                std::vector<short>(numbers.begin() + 1, numbers.end()), picture(localized(key + "File")));
}

} // namespace pools
