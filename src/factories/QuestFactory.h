#pragma once

#include "util/Shared.h"
#include "util/Singleton.h"

#include <memory>
#include <string>

class TiXmlDocument;
class TiXmlElement;

namespace pools {
class ItemPool;
}
namespace quest {
class Quest;
}

namespace factories {

/// The catalogue of story quests. An id that it lacks gives an empty name and no quest.
class QuestFactory : public Singleton<QuestFactory> {
public:
    QuestFactory();
    ~QuestFactory();

    std::string getQuestName(const std::string& id) const;
    /// With new enemies and items every time.
    Shared<quest::Quest> getQuest(const std::string& id, const Shared<pools::ItemPool>& itemPool) const;

private:
    const TiXmlElement* findQuestElement(const std::string& id) const;

    std::unique_ptr<TiXmlDocument> catalogue;
};

} // namespace factories
