// The build menu's catalogue: its layout, its pages, what is unlocked, and the details of the selected entry.
#include "hud/windows/BuildMenu.h"

#include "app/Shortcuts.h"
#include "factories/PanelFactory.h"
#include "hud/IconSet.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "pools/IconPool.h"
#include "structures/Building.h"
#include "structures/Plant.h"
#include "structures/Road.h"

namespace hud::windows {
namespace {

using pools::IconPool;
using structures::Panel;

constexpr Color detailColor{1, 0.92f, 0.79f};
constexpr Color unaffordableColor{1, 0.42f, 0.36f};
// Tiles of the darkener: clear while the catalogue is put away to show the island, dark while it
// is open.
constexpr int clearTile = 0;
constexpr int darkTile = 1;
constexpr int iconColumns = 3;
constexpr float iconSpacing = 44;

struct Tab {
    float x = 0;
    IconPool::ButtonStyle style = IconPool::BUILDINGS_BUTTON;
};

// Indexed by page number, as pages is, so the order here has to follow the order of the pages.
constexpr Tab tabs[BuildMenu::pageCount] = {{12, IconPool::BUILDINGS_BUTTON},
                                            {81, IconPool::BUILDINGS_BUTTON},
                                            {150, IconPool::HOUSE_BUTTON},
                                            {219, IconPool::TREE_BUTTON}};

// Makes one entry for each id. The order of the ids is also the order of the icons on the page,
// and it decides which entry findEntryToSelect meets first.
template <class Kind>
BuildMenu::Entries makeEntries(std::initializer_list<const char*> ids) {
    BuildMenu::Entries entries;
    for (const char* id : ids)
        entries.push_back(make<Kind>(id, util::Point()));
    return entries;
}

} // namespace

BuildMenu::BuildMenu() : Window("") {
    // Only made here, not attached, so its visibility is switched by calls of its own beside the
    // menu's.
    darkener = make<TiledSprite>(0, 0, designSize.width, designSize.height, icons().getBuildMenuDarkener());
    darkener->setAlpha(0.5f);
    darkener->setZIndex(-10);
    darkener->setVisible(false);

    // Comes before the texts, the entries and the icon set, which are all attached to it.
    detailFrame = make<Sprite>(16, 37, icons().getBuildMenuDetailFrame());
    addDetailTexts();
    addEntries();
    // A step of 40 would let a value of three figures, such as "+120", run into the next icon.
    iconSet = detailFrame->add<IconSet>(10, 158, engine::Vec2{46, 0});

    for (int i = 0; i < pageCount; ++i)
        pages[i].tab.sprite = add<Sprite>(tabs[i].x, 1, icons().getButton(tabs[i].style));
    deleteButton = add<Sprite>(69, 138, picture("trashcan.png"));
    closeButton.sprite = add<Sprite>(219, 186, icons().getButton(IconPool::CANCEL_BUTTON));
    Sprite::attachChild(detailFrame);
    selectFrame = add<Sprite>(22, 47, icons().getBuildMenuSelectFrame());

    setVisible(false);
    setIgnoreUpdate(true);
}

void BuildMenu::addDetailTexts() {
    const auto addFitted = [this](float x, float y, engine::Size box, float size) {
        return tinted(detailFrame->add<Text>(x, y, normalFont(), "", box, HAlign::Center, VAlign::Center, size),
                      detailColor);
    };
    const auto addLine = [this](float y, const std::string& text, float size) {
        return tinted(detailFrame->add<Text>(172, y, normalFont(), text, size, HAlign::Left, VAlign::Center),
                      detailColor);
    };
    // High and one line, since our pictures reach the top of their 80 rows (flags, the dance deck's lantern).
    nameText = addFitted(210, 14, {102, 20}, 16);
    priceLabel = addLine(56, localized("buildingPrice"), 12);
    priceText = addLine(68, "", 10);
    descriptionText = addFitted(208, 120, {118, 52}, 12);
}

void BuildMenu::addEntries() {
    pages[BUILDINGS].entries = makeEntries<structures::Building>(
        {"R::id::buildingTavern", "R::id::buildingArmory", "R::id::buildingBlacksmith", "R::id::buildingCampfire",
         "R::id::buildingCoco", "R::id::buildingDisco", "R::id::buildingDiner", "R::id::buildingSpa"});
    pages[BUILDINGS_2].entries = makeEntries<structures::Building>(
        {"R::id::buildingWitch", "R::id::buildingMine", "R::id::buildingSurf", "R::id::buildingPetshop"});
    pages[STRUCTURES].entries = makeEntries<structures::Building>({"R::id::buildingHouse00", "R::id::buildingHouse01",
                                                                   "R::id::buildingHouse02", "R::id::buildingHouse03",
                                                                   "R::id::buildingHouse04", "R::id::buildingHouse05"});
    pages[STRUCTURES].entries.push_back(make<structures::Road>(util::Point(0, 20)));
    pages[TREES].entries = makeEntries<structures::Plant>(
        {"R::id::treeMonkey", "R::id::sharkStone", "R::id::fountain", "R::id::totem", "R::id::hayDummy",
         "R::id::crocPool", "R::id::floweredBush", "R::id::menhirs", "R::id::threePalmTree"});

    for (int which = 0; which < pageCount; ++which) {
        int index = 0;
        for (const Shared<Panel>& entry : pages[which].entries) {
            const Shared<Sprite> icon = entry->getIcon();
            // Quotient and remainder give the cell: index 4 is row 1, column 1, so its icon goes
            // to (25 + 44, 50 + 44) = (69, 94).
            const auto [row, column] = std::div(index++, iconColumns);
            icon->setPosition(25 + iconSpacing * float(column), 50 + iconSpacing * float(row));
            icon->setSize(32, 32);
            Sprite::attachChild(icon);

            // Low enough that the tops of our pictures stay clear of the name.
            entry->setPosition(203, which == STRUCTURES ? entry->getCenter().getY() + 36 : 20);
            // The entries of all pages hang in the same place, so no more than one may be visible
            // at a time. hideEntries and selectBuilding see to that.
            detailFrame->attachChild(entry);
            entry->setZIndex(2);
            // Entries start out locked, until enableBuildMenuElement or enableAllBuildings unlocks
            // them.
            entry->setEnabled(false);
        }
    }
    hideEntries();
}

// The list is new but shares its panels with the pages, so enabling or hiding an entry through it
// changes the catalogue itself.
BuildMenu::Entries BuildMenu::getAllEntries() const {
    Entries all;
    for (const CataloguePage& each : pages)
        all.insert(all.end(), each.entries.begin(), each.entries.end());
    return all;
}

// An id that is not in the catalogue changes nothing.
void BuildMenu::enableBuildMenuElement(const std::string& id) {
    for (const Shared<Panel>& entry : getAllEntries())
        if (entry->getId() == id)
            entry->setEnabled(true);
}

void BuildMenu::enableAllBuildings() {
    for (const Shared<Panel>& entry : getAllEntries())
        entry->setEnabled(true);
}

std::vector<std::string> BuildMenu::getAvailableIDs() const {
    std::vector<std::string> ids;
    for (const Shared<Panel>& entry : getAllEntries())
        if (entry->isEnabled())
            ids.push_back(entry->getId());
    return ids;
}

// Makes a new building just to ask the island whether it may hold one more. The id must be one
// that the factory can build, as the result is dereferenced at once.
bool BuildMenu::canBuildType(const std::string& id) const {
    return island().mayHoldAnother(*factories::PanelFactory::s_instance->createBuilding(id));
}

void BuildMenu::attachBuildMenu() {
    setIgnoreUpdate(false);
    island().pauseScene();
    setVisible(true);
    darkener->setVisible(true);
    // Sets shown, so that the next switchToPage does not take the path for coming back from
    // hideCatalogue.
    showCatalogue();
    mainHud().registerTouchArea(shared_from_this());
    switchToBuildings();
}

void BuildMenu::detachBuildMenu() {
    shown = false;
    setVisible(false);
    darkener->setVisible(false);
    island().resumeScene();
    deactivateTemporaryBuilding();
    mainHud().unregisterTouchArea(shared_from_this());
    setIgnoreUpdate(true);
    mainHud().setMenuEnabled(true);
    mainHud().setSomethingAttached(false);
    mainHud().setBuildMenuAttached(false);
    // The menu gets no more updates from here on, so refunds still on their way are settled at
    // once.
    payRefunds();
}

// Stops the menu's own actions first, then pays what is left. The loop relies on payOldestRefund
// taking an entry off refundsInFlight each time.
void BuildMenu::payRefunds() {
    clearEntityModifiers();
    while (!refundsInFlight.empty())
        payOldestRefund();
}

// Brings back only what is common to the pages. Icons, selection frame and delete button depend on
// the page and are left to switchToPage.
void BuildMenu::showCatalogue() {
    shown = true;
    setAlpha(1);
    detailFrame->setVisible(true);
    darkener->setCurrentTileIndex(darkTile);
}

// Clears the view of the island while the menu stays attached. The page and the selected id are
// kept, and the next switchToPage opens the catalogue again.
void BuildMenu::hideCatalogue() {
    shown = false;
    // The tabs and the close button keep their own opacity.
    setAlpha(0);
    detailFrame->setVisible(false);
    selectFrame->setVisible(false);
    deleteButton->setVisible(false);
    hideEntries();
    darkener->setCurrentTileIndex(clearTile);

    // The island stands still, but can be panned and zoomed again.
    island().setIgnoreUpdate(true);
    island().setGameSceneListener();
}

void BuildMenu::hideEntries() {
    for (const Shared<Panel>& entry : getAllEntries()) {
        entry->setVisible(false);
        entry->getIcon()->setVisible(false);
    }
}

void BuildMenu::unhighlightAllButtons() {
    for (const CataloguePage& each : pages)
        each.tab.sprite->setColor(colors::white);
}

void BuildMenu::switchToPage(Page next) {
    page = next;
    unhighlightAllButtons();
    pages[page].tab.sprite->setColor(colors::pressed);
    // hideCatalogue gave the island its touch listener back, so the listener and the touch areas
    // are taken away again before the catalogue covers the island.
    if (!shown) {
        island().setOnSceneTouchListener({});
        island().unregisterAllTouchAreas();
        showCatalogue();
    }

    // Hides the icons of every page, so the old page needs no separate handling before the new
    // one's are shown.
    hideEntries();
    for (const Shared<Panel>& entry : pages[page].entries)
        entry->getIcon()->setVisible(true);
    deleteButton->setVisible(page == STRUCTURES);

    // The result is empty only on the second page of buildings, when it has nothing unlocked that
    // can still be built.
    if (const Shared<Panel> entry = findEntryToSelect())
        selectBuilding(entry);
    else
        unselectBuilding();
}

// Prefers the entry selected last, even if no more of it can be built, then the first that the
// island may still hold, then the first of the page. If the first of three has reached its limit
// and none was selected before, the second is taken.
Shared<Panel> BuildMenu::findEntryToSelect() const {
    const Entries& entries = pages[page].entries;
    for (const Shared<Panel>& entry : entries)
        if (entry->getId() == selectedId)
            return entry;

    // The second page of buildings gives nothing away before it is unlocked.
    const bool secret = page == BUILDINGS_2;
    // The lock counts only on the secret page; elsewhere a locked entry can be selected and its
    // details read.
    for (const Shared<Panel>& entry : entries)
        if ((!secret || entry->isEnabled()) && canBuildType(entry->getId()))
            return entry;
    // front() needs a page that is not empty, which addEntries provides.
    return secret ? nullptr : entries.front();
}

void BuildMenu::selectBuilding(const Shared<Panel>& entry) {
    selectedId = entry->getId();
    // The frame starts 3 points up and to the left of the icon: an icon at (69, 94) puts it at
    // (66, 91).
    selectFrame->setPosition(entry->getIcon()->getPosition() - engine::Vec2{3, 3});
    selectFrame->setVisible(true);

    nameText->setText(entry->getName());
    priceLabel->setVisible(true);
    priceText->setText(toString(entry->getPrice()));
    // Exactly enough money counts as affordable: at a price of 100, having 100 keeps the normal
    // colour and 99 does not. The colour is worked out on selection and does not follow the money
    // afterwards.
    priceText->setColor(mainHud().getMoney() >= entry->getPrice() ? detailColor : unaffordableColor);
    descriptionText->setText(entry->getDescription());
    setPanelParameters(entry);

    for (const Shared<Panel>& other : pages[page].entries)
        other->setVisible(other == entry);
    if (const auto building = as<structures::Building>(entry))
        building->lightCampfire();
}

// Leaves selectedId alone, so going back to the page of the last selected entry finds that entry
// again.
void BuildMenu::unselectBuilding() {
    priceLabel->setVisible(false);
    selectFrame->setVisible(false);
    for (const Shared<Text>& text : {nameText, priceText, descriptionText})
        text->setText("");
    iconSet->clear();
}

// Buildings list what they yield and plants their added attraction; an entry that is neither
// leaves the row empty. Clearing first removes the icons of the entry selected before.
void BuildMenu::setPanelParameters(const Shared<Panel>& entry) {
    iconSet->clear();
    if (const auto building = as<structures::Building>(entry)) {
        const structures::Building::Attributes& yields = building->getAttributes();
        iconSet->buildingIcon(IconSet::STAMINA, yields.stamina);
        iconSet->buildingIcon(IconSet::POWER, yields.power);
        iconSet->buildingIcon(IconSet::DEXTERITY, yields.dexterity);
        iconSet->buildingIcon(IconSet::LUCK, yields.luck);
        iconSet->buildingIcon(IconSet::SAILING, yields.sailing);
        iconSet->buildingIcon(IconSet::GOLD, yields.gold);
        iconSet->buildingIcon(IconSet::XP, yields.xp);
    } else if (const auto plant = as<structures::Plant>(entry)) {
        iconSet->icon(IconSet::VALUE, plant->getAdditionalAttraction());
    }
}

} // namespace hud::windows
