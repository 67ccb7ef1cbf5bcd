/*
 * Shows localized help texts in a scroll view, one page at a time, chosen by a row of tabs. A
 * pressed tab reaches the window through the tab group: the group calls onButtonPress(), which
 * runs the tab's own page action, and that ends in showPage(). Each page is built afresh when it
 * is chosen, with game values put in for the placeholders and, on two pages, a list of explained
 * attributes below the text.
 */
#include "hud/windows/HelpWindow.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "factories/PanelFactory.h"
#include "hud/IconSet.h"
#include "hud/MainHUD.h"
#include "hud/windows/HelpWindowButton.h"
#include "island/GameScene.h"
#include "structures/Building.h"

#include <span>

namespace {

struct Attribute {
    const char* icon = nullptr;
    const char* descriptionKey = nullptr;
};

// The order matters: monsterAttributes takes the first four entries, so XP and sailing are
// explained on the pirate page only.
constexpr Attribute attributes[] = {
    {IconSet::STAMINA, "staminaDesc"}, {IconSet::POWER, "powerDesc"}, {IconSet::DEXTERITY, "dexterityDesc"},
    {IconSet::LUCK, "luckDesc"},       {IconSet::XP, "xpDesc"},       {IconSet::SAILING, "sailingDesc"},
};

constexpr auto monsterAttributes = std::span(attributes).first<4>();

// Creates an armoury just to read its attributes, so the figures in the help come from the
// building itself. Every page text passes through here, and one without placeholders comes back
// unchanged.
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

Shared<Text> makeTextChunk(const std::string& key) {
    return tinted(make<Text>(5, 0, normalFont(), fillPlaceholders(localized(key)), 11, 260, HAlign::Left, VAlign::Top),
                  colors::black);
}

/// The attributes are explained below the text.
std::shared_ptr<UIScrollView> makeHelpView(const std::string& key, std::span<const Attribute> explained = {}) {
    auto view = UIScrollView::create(102, 83, {277, 149});
    view->addChild(makeTextChunk(key));
    if (!explained.empty()) {
        // The content height is read after the text has gone in, so the list starts 10 below the
        // text however long its translation is.
        const auto list = make<IconSet>(10, view->getContentHeight() + 10, engine::Vec2{0, 20});
        for (const Attribute& attribute : explained)
            list->iconWithText(attribute.icon, localized(attribute.descriptionKey));
        view->addChild(list);
    }
    return view;
}

} // namespace

HelpWindow::HelpWindow(Scene* scene) : UIWindow(scene), tabs(onButtonPress) {
    addButton(103, "generalHelp.png", &HelpWindow::showGeneralView);
    addButton(158, "monstersHelp.png", &HelpWindow::showMonsterView);
    addButton(212, "buildingHelp.png", &HelpWindow::showBuildingsView);
    addButton(267, "eventsHelp.png", &HelpWindow::showEventsView);
    addButton(323, "pirateHelp.png", &HelpWindow::showPirateView);
    addButton(203, 237, "cancel_button.png", [this] { close(); });
    // Gives a new window its first page, since no tab has been pressed yet.
    showGeneralView();
}

void HelpWindow::addButton(float x, const std::string& pictureFile, void (HelpWindow::*showView)()) {
    // Binds the member function to this window, so the tab can open its page without knowing the
    // window's type.
    const auto tab = make<HelpWindowButton>(x, 41, pictureFile, [this, showView] { (this->*showView)(); });
    addButton(tab);
    tabs.push_back(tab);
}

void HelpWindow::onButtonPress(const Shared<HelpWindowButton>& tab) {
    tab->openPage();
}

void HelpWindow::close() {
    UIWindow::close();
    mainHud().onHelpWindowDetach();
}

void HelpWindow::showGeneralView() {
    showPage(makeHelpView("generalHelp"));
}

void HelpWindow::showMonsterView() {
    showPage(makeHelpView("monstersHelp", monsterAttributes));
}

void HelpWindow::showBuildingsView() {
    showPage(makeHelpView("buildingsHelp"));
}

void HelpWindow::showEventsView() {
    showPage(makeHelpView("eventsHelp"));
}

void HelpWindow::showPirateView() {
    showPage(makeHelpView("piratesHelp", attributes));
}

void HelpWindow::showPage(const std::shared_ptr<UIScrollView>& view) {
    // The old page has to go first, or both would be attached in the same place.
    removeAllScrollViews();
    addScrollView(view);
}
