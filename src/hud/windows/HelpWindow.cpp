#include "hud/windows/HelpWindow.h"

#include "GameScene.h"
#include "Shortcuts.h"
#include "adapter/entity/Text.h"
#include "factories/PanelFactory.h"
#include "hud/IconSet.h"
#include "hud/MainHUD.h"
#include "hud/windows/HelpWindowButton.h"
#include "structures/Building.h"

#include <span>

namespace {

struct Attribute {
    const char* icon = nullptr;
    const char* descriptionKey = nullptr;
};

/// Monsters have the first four.
constexpr Attribute attributes[] = {
    {IconSet::STAMINA, "staminaDesc"}, {IconSet::POWER, "powerDesc"}, {IconSet::DEXTERITY, "dexterityDesc"},
    {IconSet::LUCK, "luckDesc"},       {IconSet::XP, "xpDesc"},       {IconSet::SAILING, "sailingDesc"},
};

struct Topic {
    float tabX = 0;
    const char* tabFile = nullptr;
    const char* textKey = nullptr;
    std::size_t attributeCount = 0;
};

constexpr Topic topics[] = {
    {103, "generalHelp.png", "generalHelp"},
    {158, "monstersHelp.png", "monstersHelp", 4},
    {212, "buildingHelp.png", "buildingsHelp"},
    {267, "eventsHelp.png", "eventsHelp"},
    {323, "pirateHelp.png", "piratesHelp", std::size(attributes)},
};

std::string fillPlaceholders(std::string text) {
    const structures::Building::Attributes armoury =
        as<structures::Building>(factories::PanelFactory::s_instance->createBuilding("R::id::buildingArmory"))
            ->getAttributes();
    const std::pair<const char*, std::string> values[] = {
        {"%islandName", island().getIslandName()},
        {"%armouryStamina", toString(armoury.stamina)},
        {"%armouryDexterity", toString(armoury.dexterity)},
        {"%armouryMoney", toString(armoury.gold)},
    };
    for (const auto& [placeholder, value] : values)
        text = replaceAll(std::move(text), placeholder, value);
    return text;
}

} // namespace

HelpWindow::HelpWindow(Scene* scene)
    : UIWindow(scene), tabs([](const Shared<HelpWindowButton>& tab) { tab->openPage(); }) {
    for (const Topic& topic : topics) {
        const auto tab = make<HelpWindowButton>(topic.tabX, 41, topic.tabFile,
                                                [this, topic] { showPage(topic.textKey, topic.attributeCount); });
        addButton(tab);
        tabs.push_back(tab);
    }
    addButton(203, 237, "cancel_button.png", [this] { close(); });
    tabs.getAnySelectedItem()->openPage();
}

void HelpWindow::close() {
    UIWindow::close();
    mainHud().onHelpWindowDetach();
}

void HelpWindow::showPage(const std::string& textKey, std::size_t attributeCount) {
    const auto view = UIScrollView::create(102, 83, {277, 149});
    view->addChild(
        tinted(make<Text>(5, 0, normalFont(), fillPlaceholders(localized(textKey)), 11, 260, HAlign::Left, VAlign::Top),
               colors::black));
    if (attributeCount > 0) {
        const auto list = make<IconSet>(10, view->getContentHeight() + 10, engine::Vec2{0, 20});
        for (const Attribute& attribute : std::span(attributes).first(attributeCount))
            list->iconWithText(attribute.icon, localized(attribute.descriptionKey));
        view->addChild(list);
    }
    removeAllScrollViews();
    addScrollView(view);
}
