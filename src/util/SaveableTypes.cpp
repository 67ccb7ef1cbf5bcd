// The one place that knows every class that can be rebuilt from XML.

#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "event/Event.h"
#include "quest/QuestListEntry.h"
#include "structures/Plant.h"
#include "structures/Road.h"
#include "structures/building/House.h"
#include "util/Saveable.h"
#include "util/Xml.h"

#include <string_view>

namespace {

// Brings each class's own loadFromXML to the one signature that the table can point to, converting
// the result to Shared<Saveable>.
template <class T>
Shared<Saveable> load(const TiXmlElement* element) {
    return T::loadFromXML(element);
}

struct Loader {
    std::string_view type;
    Shared<Saveable> (*load)(const TiXmlElement*);
};

// A type must match exactly, case included. A class without a row here comes back as empty, even
// if it can write itself.
constexpr Loader loaders[] = {
    {"Building", load<structures::Building>},
    {"House", load<structures::building::House>},
    {"Road", load<structures::Road>},
    {"Plant", load<structures::Plant>},
    {"Pirate", load<creatures::Pirate>},
    {"StoryEvents", load<controller::StoryEvents>},
    {"Event", load<event::Event>},
    {"QuestListEntry", load<quest::QuestListEntry>},
};

} // namespace

Shared<Saveable> Saveable::createFromXMLPtr(const TiXmlElement* element) {
    // A null element and a missing attribute both end here, before the comparison: a string_view
    // must not be built from null.
    if (const char* type = element ? element->Attribute("type") : nullptr)
        for (const Loader& loader : loaders)
            if (loader.type == type)
                return loader.load(element);
    return {};
}
