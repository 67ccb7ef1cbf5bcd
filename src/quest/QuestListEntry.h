#pragma once

#include "adapter/widgets/UIButton.h"
#include "quest/BattleScenario.h"
#include "util/Saveable.h"

namespace quest {

/// A quest on offer, as a row of the quest window. The quest itself is built only when a crew is sent.
class QuestListEntry : public UIButton, public Saveable {
public:
    QuestListEntry(std::string name, short level, int goldCost, BattleScenario::SCENARIO_TYPE type, bool isStoryline);

    const std::string& getName() const { return name; }
    short getLevel() const { return level; }
    void setLevel(short value) { level = value; }
    /// For each pirate sent.
    int getGoldCost() const { return goldCost; }
    /// Of the quest's last battle. It is not saved: a restored offer ends at sea.
    BattleScenario::SCENARIO_TYPE getQuestType() const { return type; }
    const std::string& getQuestId() const { return questId; }
    void setQuestId(const std::string& id) { questId = id; }
    bool isStorylineQuest() const { return storyline; }

    /// Shows the coin that says how hard the quest is for a pirate of that level.
    void updateQuestDifficulty(int referenceLevel);

    void insertXMLValues(TiXmlElement* element) const override;
    static Shared<QuestListEntry> loadFromXML(const TiXmlElement* element);

private:
    const char* getCoinFile(int referenceLevel) const;

    std::string name;
    short level = 0;
    int goldCost = 0;
    BattleScenario::SCENARIO_TYPE type = BattleScenario::SEA;
    std::string questId;
    bool storyline = false;
    Shared<Sprite> coin;
};

} // namespace quest
