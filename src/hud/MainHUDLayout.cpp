// How the village's and a battle's HUD are put together. Children are attached in drawing order.
#include "hud/MainHUD.h"

#include "app/Shortcuts.h"
#include "controller/RoundTimer.h"
#include "hud/DetailBar.h"
#include "hud/InfoMessage.h"
#include "hud/controls/Button.h"
#include "hud/controls/FameDisplay.h"
#include "hud/windows/AfterQuestWindow.h"
#include "hud/windows/BuildMenu.h"
#include "hud/windows/EquipmentWindow.h"
#include "hud/windows/EventSelectionWindow.h"
#include "hud/windows/HighscoreCalculationWindow.h"
#include "hud/windows/InventoryPirateSelectionWindow.h"
#include "hud/windows/InventoryWindow.h"
#include "hud/windows/PauseWindow.h"
#include "hud/windows/QuestPirateSelectionWindow.h"
#include "hud/windows/QuestRewardWindow.h"
#include "hud/windows/QuestWindow.h"
#include "hud/windows/ShopWindow.h"
#include "hud/windows/tacticsMap/TacticsMap.h"
#include "island/GameScene.h"
#include "menu/MainMenuScene.h"
#include "pools/IconPool.h"

namespace hud {
namespace {

constexpr Color clockColor{0.4f, 0.5f, 0.8f};
constexpr Color cornerLabelColor{254 / 255.f, 218 / 255.f, 160 / 255.f};
/// Between the screen's sides and the save and menu buttons.
constexpr float cornerMargin = 5;
// Width of the two strips at the screen's sides that passing messages disappear behind.
constexpr float bottomEdgeWidth = 10;

/// In the order of the menu codes.
constexpr const char* menuButtonKeys[] = {"menuTeamButton",   "menuMissionButton", "menuShopButton", "menuBuildButton",
                                          "menuEventsButton", "menuHelpButton",    "menuExitButton"};

Shared<Sprite> addPicture(Layer& parent, const std::string& key) {
    return parent.add<Sprite>(0, 0, picture(localized(key)));
}

// The label is a child of the button, so labelCenter counts from the button's own corner and the
// text moves along with it. The button is not attached to anything yet: addBottomBar() measures it
// first and attaches it later, to have it drawn on top.
Shared<Sprite> makeCornerButton(const std::string& pictureKey, const std::string& labelKey, engine::Vec2 labelCenter) {
    auto button = make<Sprite>(0, 0, picture(localized(pictureKey)));
    tinted(button->add<Text>(labelCenter.x, labelCenter.y, fonts().getMenuFontFile(), localized(labelKey),
                             engine::Size{48, 19}, HAlign::Center, VAlign::Center, 18),
           cornerLabelColor);
    return button;
}

// Used for the disabled and the live picture alike, so the two share one placing rule and the live
// button can lie over the disabled one. The same goes for makeMenuButton().
Shared<Sprite> makeSaveButton(const std::string& pictureKey) {
    const engine::Rect screen = visibleArea();
    Shared<Sprite> button = makeCornerButton(pictureKey, "menuSaveButton", {30, 23});
    button->setPosition(screen.x + cornerMargin, screen.bottom() - button->getHeight());
    return button;
}

Shared<Sprite> makeMenuButton(const std::string& pictureKey) {
    const engine::Rect screen = visibleArea();
    Shared<Sprite> button = makeCornerButton(pictureKey, "menuMenuButton", {28, 24});
    button->setPosition(screen.right() - button->getWidth() - cornerMargin, screen.bottom() - button->getHeight());
    return button;
}

// Hands back the pointer it was given, so that a creation can be wrapped in place.
template <class T>
Shared<T> hidden(Shared<T> sprite) {
    sprite->getNode()->setVisible(false);
    return sprite;
}

} // namespace

Shared<MainHUD> MainHUD::createForGameScene() {
    auto display = make<MainHUD>();
    display->initForGameScene();
    return display;
}

Shared<MainHUD> MainHUD::createForBattleScene() {
    auto display = make<MainHUD>();
    display->initForBattleScene();
    return display;
}

// The order matters for more than drawing. addBackdrop() makes the top bar's picture before the
// detail bar asks for its height, addBottomBar() makes infoMessage, to which addLiveButtons() adds
// covers, and windowLayer must exist before the slide-in menu and the windows are put into it.
void MainHUD::initForGameScene() {
    addBackdrop();
    tacticsLayer = add<Sprite>();
    tacticsMap = make<TacticsMap>(this);
    detailBar = add<DetailBar>(getTopHeight());
    addTopBar();
    addBottomBar(visibleArea().width);
    addLiveButtons();
    windowLayer = add<Sprite>();
    storyLayer = add<Sprite>();
    addSlideInMenu();
    addWindows();
    hub().getMainMenuScene()->advanceLoadingBar();
}

// The high score window, the pause window and the build menu sit in windowLayer from the start,
// and opening them does not attach them again. The others are just made here and join the HUD when
// they are opened, so their state lasts from one opening to the next.
void MainHUD::addWindows() {
    highscoreWindow = hidden(windowLayer->add<windows::HighscoreCalculationWindow>());
    pauseWindow = windowLayer->add<windows::PauseWindow>();
    buildMenu = windowLayer->add<windows::BuildMenu>();
    attachChild(buildMenu->getDarkener());
    questWindow = make<windows::QuestWindow>(this);
    eventSelectionWindow = make<EventSelectionWindow>(this);
    questPirateSelectionWindow = make<QuestPirateSelectionWindow>(this);
    inventoryPirateSelectionWindow = make<InventoryPirateSelectionWindow>(this);
    // Window number i must hold the items of type i, because addInventoryItem() and
    // attachInventoryWindow() use the type as index.
    for (int type = 0; type < objects::Item::typeCount; ++type)
        inventoryWindows.push_back(make<InventoryWindow>(objects::Item::ITEM_TYPE(type), this));
    equipmentWindow = make<EquipmentWindow>(this);
    shopWindow = make<ShopWindow>(this);
    afterQuestWindow = hidden(make<windows::AfterQuestWindow>());
    questRewardWindow = hidden(make<windows::QuestRewardWindow>());
}

// Builds the bars alone: this layout makes no windows, detail bar, slide-in menu or live corner
// buttons, so methods that reach for those belong to the village's HUD.
void MainHUD::initForBattleScene() {
    const auto addEndText = [this](const std::string& key) {
        return hidden(add<Text>(screenCenter.x, screenCenter.y, fonts().getMessageFontFile(), localized(key), 32,
                                designSize.width, HAlign::Center, VAlign::Center));
    };
    addBackdrop();
    victoryText = addEndText("battleVictoryScreenText");
    defeatText = addEndText("battleDefeatScreenText");
    addTopBar();
    addBottomBar(designSize.width);

    // This HUD is a new object whose labels start at "0" and "01", so the current date, gold and
    // fame are copied in from the island.
    const auto& calendar = island().getRoundTimer();
    updateGameTime(calendar->getYear(), calendar->getMonth(), calendar->getWeek());
    updateMoneyDirectly(island().getMoney());
    fameDisplay->setFame(island().getFame());
    fameDisplay->updateNextFameTarget();
}

// The overlay is the first child, so the rest of the HUD is drawn above it and stays bright when
// it darkens. It starts fully transparent.
void MainHUD::addBackdrop() {
    darkOverlay = add<Sprite>(0, 0, designSize.width, designSize.height, picture("darkScene.png"));
    darkOverlay->setAlpha(0);

    // Attached later: the detail bar needs its height, but slides out from under it.
    topBarBackground = make<Sprite>(visibleArea().x, visibleArea().y, picture(localized("hudTopBackFile")));
    topBarBackground->setWidth(designSize.width);
}

void MainHUD::addTopBar() {
    const engine::Rect screen = visibleArea();
    attachChild(topBarBackground);

    const Shared<Sprite> clockBox = addPicture(*this, "hudTopClockFile");
    clockBox->setPosition(screen.x, screen.y);
    constexpr float clockTextTop = 7;
    const auto addClockText = [&](float x, const std::string& text, VAlign vertical, float y) {
        return tinted(clockBox->add<Text>(x, y, pools::Fonts::boldFile, text, clockFontSize, HAlign::Left, vertical),
                      clockColor);
    };
    // A year of three digits is drawn smaller, so it stands on the middle of the line.
    const float scale = hub().getScaleModifier();
    // The font is measured at its real size on the screen and the result is divided back into
    // design units: at a scale of 2, a measured height of 40 counts as 20.
    const float lineHeight =
        engine::getFontDimensions("0", pools::Fonts::boldFile, int(clockFontSize * scale), 0).height / scale;
    // With a line height of 20 the centre is at 17, so a year at full size spans 7 to 27, level
    // with the month and week whose tops are at 7. A shrunken year keeps the same centre.
    yearText = addClockText(15, "0", VAlign::Center, clockTextTop + lineHeight / 2);
    // The years go on to three digits, which at the clock's size would run into the month's sign.
    yearText->setMostWidth(yearRoom);
    monthText = addClockText(39, "01", VAlign::Top, clockTextTop);
    weekText = addClockText(65, "01", VAlign::Top, clockTextTop);

    topIcon = addPicture(*this, "hudTopIconFile");
    topIcon->setPosition(screenCenter.x - topIcon->getWidth() / 2, screen.y + 2);

    const Shared<Sprite> moneyBox = addPicture(*this, "hudTopMoneyFile");
    moneyBox->setPosition(screen.right() - moneyBox->getWidth(), screen.y);
    // Aligned to the right, so a longer amount grows to the left and its last digit stays in
    // place.
    moneyText = moneyBox->add<Text>(78, 6, pools::Fonts::boldFile, "0", 13, HAlign::Right, VAlign::Top);
    // Replaces the "0" with the stored amount; updateMoney() would skip this, since the value has
    // not changed.
    updateMoneyDirectly(money);
}

// Lays out the message strip from the positions of the corner buttons, then attaches the parts
// from back to front: strip, bar, messages, bottle, side strips, buttons. What must hide a passing
// message is also handed to infoMessage as a cover.
void MainHUD::addBottomBar(float width) {
    const engine::Rect screen = visibleArea();
    // Both are made before the strip because it takes its place and width from them, but they are
    // attached near the end so that they cover its ends.
    saveButtonDisabled = makeSaveButton("hudBottomSaveDisabledFile");
    menuButtonDisabled = makeMenuButton("hudBottomMenuDisabledFile");

    notificationBackground = addPicture(*this, "hudNotificationBackFile");
    const Shared<Sprite> bottomBarBackground = addPicture(*this, "hudBottomBackFile");
    bottomBarBackground->setWidth(width);
    // The extra unit pushes the bar just past the screen's lower edge: with a bottom of 320 and a
    // height of 30 it runs from 291 to 321.
    bottomBarBackground->setPosition(screen.x, screen.bottom() - bottomBarBackground->getHeight() + 1);

    const float saveX = saveButtonDisabled->getX();
    const float saveWidth = saveButtonDisabled->getWidth();
    // The strip starts at the save button's right side and ends half a save button's width past
    // the menu button's left side. With the save button at 5, 60 wide, and the menu button at 415,
    // it is 380 wide and runs from 65 to 445, its last 30 units behind the menu button.
    notificationBackground->setWidth(menuButtonDisabled->getX() - saveX - saveWidth / 2);
    notificationBackground->setPosition(saveX + saveWidth,
                                        bottomBarBackground->getY() - notificationBackground->getHeight());
    infoMessage = add<InfoMessage>(notificationBackground);
    const Shared<Sprite> bottle = addPicture(*this, "hudBottleFile");
    bottle->setPosition(notificationBackground);
    infoMessage->addCover(bottle);

    // These hide the messages between the buttons and the screen's sides.
    for (const float x : {screen.x, screen.right() - bottomEdgeWidth}) {
        const Shared<Sprite> edge = addPicture(*this, "hudBottomBackFile");
        edge->setWidth(bottomEdgeWidth);
        // One bar height above the bar, so the strip ends where the bar begins: for a bar at 291
        // with a height of 30 it covers 261 to 291.
        edge->setPosition(x, bottomBarBackground->getY() - bottomBarBackground->getHeight());
        infoMessage->addCover(edge);
    }

    addCornerButtons(menuButtonDisabled, saveButtonDisabled);
    fameDisplay = add<controls::FameDisplay>();
    fameDisplay->setPosition(fameDisplay->getX(), bottomBarBackground->getY() + 4);
}

// Needs infoMessage to exist already. Attaching puts the buttons over what the HUD holds so far,
// and adding them as covers lets messages vanish behind them.
void MainHUD::addCornerButtons(const Shared<Sprite>& menu, const Shared<Sprite>& save) {
    for (const Shared<Sprite>& button : {menu, save}) {
        attachChild(button);
        infoMessage->addCover(button);
    }
}

// Attached after the disabled pair from addBottomBar() and placed by the same functions, so the
// live buttons lie on top, and the disabled ones show where a live one is hidden.
void MainHUD::addLiveButtons() {
    menuButton = makeMenuButton("hudBottomMenuFile");
    saveButton = makeSaveButton("hudBottomSaveFile");
    addCornerButtons(menuButton, saveButton);
    setButtonsLive(true);
}

// The buttons are created at menuAwayX, where slideAwayMainMenu() also sends them, so the menu
// starts out closed.
void MainHUD::addSlideInMenu() {
    float y = visibleArea().y + getTopHeight() + 3;
    for (const char* key : menuButtonKeys) {
        const auto button = windowLayer->add<controls::Button>(menuAwayX, y, localized(key), 30, icons().getButton());
        button->setScale(0.75f);
        y += button->getHeight();
        // The position in this list is what onSlideInMenuTouched() passes to buttonAction() as the
        // code, so a new key has to be inserted at the place of its code.
        menuButtons.push_back(button);
    }
}

} // namespace hud
