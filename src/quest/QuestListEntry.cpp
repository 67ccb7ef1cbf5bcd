/*
 * Builds the row of one quest offer and carries the offer to and from XML. Loading runs through
 * the same constructor, so a restored row is put together like a new one. The coin has a method of
 * its own because it depends on a reference level and can be exchanged later.
 */
#include "quest/QuestListEntry.h"

#include "adapter/entity/Text.h"
#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "island/GameScene.h"

namespace quest {

namespace {

// Without a scene or an alter ego the level counts as 1, so a row can be built before either
// exists.
int getAlterEgoLevel() {
    const auto scene = hub().getGameScene();
    return scene && scene->getAlterEgo() ? scene->getAlterEgo()->getLevel() : 1;
}

} // namespace

QuestListEntry::QuestListEntry(std::string name, short level, int goldCost, BattleScenario::SCENARIO_TYPE type,
                               bool isStoryline)
    : UIButton(0, 0, "singleListItem.png"), Saveable("QuestListEntry"), name(std::move(name)), level(level),
      goldCost(goldCost), type(type), questId("R::id::questrandom" + toString(level)), storyline(isStoryline) {
    setSelectColor(UIWindow::LIST_ITEM_SELECT_COLOR);
    // Must come before the name is added, whose x is taken from the coin's right edge.
    updateQuestDifficulty(getAlterEgoLevel());
    tinted(add<Text>(coin->getX() + coin->getWidth() + 2, 17, boldFont(), getName(), engine::Size{142, 18},
                     HAlign::Left, VAlign::Center, 13),
           colors::brown);
    addSprite(180, 8, "gold.png");
    tinted(add<Text>(215, 17, pools::Fonts::boldFile, "x" + toString(goldCost), 13, HAlign::Left, VAlign::Center),
           colors::brown);
}

const char* QuestListEntry::getCoinFile(int referenceLevel) const {
    // A story quest keeps its own coin whatever its level. Otherwise an offer of level 5 is easy
    // at a reference level of 7 and hard at 3.
    if (storyline)
        return "coin_normal_Q.png";
    if (level == referenceLevel)
        return "coin_normal.png";
    return level < referenceLevel ? "coin_easy.png" : "coin_hard.png";
}

void QuestListEntry::updateQuestDifficulty(int referenceLevel) {
    detachChild(coin);
    coin = addSprite(5, 4, getCoinFile(referenceLevel));
}

void QuestListEntry::insertXMLValues(TiXmlElement* element) const {
    addXMLVariable(element, "name", name);
    addXMLVariable(element, "questLevel", int(level));
    addXMLVariable(element, "cost", goldCost);
    addXMLVariable(element, "id", questId);
    addXMLVariable(element, "isStoryline", storyline);
}

Shared<QuestListEntry> QuestListEntry::loadFromXML(const TiXmlElement* element) {
    auto offer = make<QuestListEntry>(getXMLVariable<std::string>(element, "name"),
                                      static_cast<short>(getXMLVariable<int>(element, "questLevel")),
                                      std::max(getXMLVariable<int>(element, "cost"), 0), BattleScenario::SEA,
                                      getXMLVariable<bool>(element, "isStoryline"));
    // Replaces the id that the constructor derived from the level, as the saved one may differ.
    offer->setQuestId(getXMLVariable<std::string>(element, "id"));
    return offer;
}

} // namespace quest
