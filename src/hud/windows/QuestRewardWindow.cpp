/*
 * Builds the frame, the labels and the empty item slots once, then swaps the contents for each
 * quest. The entry is setQuestRewards, which clears the old pictures and rows before it fills in
 * items, crew, sums and wording. Touches go to the crew list first and then to the OK button,
 * where a completed press has the HUD detach the window.
 */
#include "hud/windows/QuestRewardWindow.h"

#include "adapter/entity/Text.h"
#include "adapter/widgets/UIWindow.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "engine/Actions.h"
#include "engine/Platform.h"
#include "hud/IconSet.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "pools/IconPool.h"
#include "pools/ItemPool.h"

using namespace engine::actions;
using pools::IconPool;

namespace hud::windows {

namespace {

constexpr engine::Size windowSize{300, 240};
constexpr engine::Size rowSize{268, 36};
constexpr int stripZ = 100;
constexpr int itemSlotCount = 5;

// The slots stand in one line, 20 points apart: slot 0 is at x 150 and slot 4 at 230.
engine::Vec2 itemSlotPosition(int slot) {
    return {150 + 20 * float(slot), 70};
}

Shared<Sprite> addIcon(Sprite& parent, IconPool::Code code, float x, float y) {
    const Shared<Sprite> icon = icons().getIcon(code);
    icon->setPosition(x, y);
    parent.attachChild(icon);
    return icon;
}

Shared<Text> addSmallText(Sprite& parent, float x, float y, const std::string& font, const std::string& text) {
    return tinted(parent.add<Text>(x, y, font, text, 11), colors::black);
}

} // namespace

// The list is two rows high, 72 points; a larger crew has to be scrolled.
QuestRewardWindow::QuestRewardWindow()
    : Sprite(90, 33, windowSize.width, windowSize.height, icons().getWindow()),
      pirateList(UIScrollView::create(20, 90, {rowSize.width, 2 * rowSize.height})) {
    addFrame();
    addSummary();
    attachChild(pirateList);
}

void QuestRewardWindow::addFrame() {
    const auto windowTop = addIcon(*this, IconPool::WINDOW_TOP, 0, 0);
    windowTop->setSize(windowSize.width, 46);
    windowTop->setZIndex(stripZ);
    // The title stays empty until setWindowTitleAndLabels knows how the quest ended.
    title = makeWindowTitle(windowSize.width / 2, 15, "");
    windowTop->attachChild(title);

    constexpr float bottomHeight = 62;
    // The strip starts at 240 - 62 = 178, so the button at 182 sits just inside it, one z step
    // higher.
    const auto windowBottom = addIcon(*this, IconPool::EQUIPMENT_WINDOW_BOTTOM, 0, windowSize.height - bottomHeight);
    windowBottom->setSize(windowSize.width, bottomHeight);
    windowBottom->setZIndex(stripZ);
    okButton = add<TiledSprite>(116, 182, icons().getButton(IconPool::OK_BUTTON));
    okButton->setZIndex(stripZ + 1);
}

void QuestRewardWindow::addSummary() {
    addIcon(*this, IconPool::FAME, 20, 50);
    const auto fameLabel = addSmallText(*this, 45, 50, boldFont(), localized("questSummaryFame"));
    // Both values share this column, measured from the translated fame label. A label 40 points
    // wide puts them at 45 + 40 + 10 = 95.
    const float valueX = fameLabel->getX() + fameLabel->getWidth() + 10;
    fameText = addSmallText(*this, valueX, 50, normalFont(), "+0");

    addIcon(*this, IconPool::GOLD, 20, 70);
    addSmallText(*this, 45, 70, boldFont(), localized("questSummaryGold"));
    goldText = addSmallText(*this, valueX, 70, normalFont(), "+0");

    itemsLabel = addSmallText(*this, 150, 50, boldFont(), "");
    for (int slot = 0; slot < itemSlotCount; ++slot) {
        const engine::Vec2 position = itemSlotPosition(slot);
        // These frames stay for good; they are not in itemSprites, so clearContents leaves them
        // alone.
        add<Sprite>(position.x, position.y, picture("item_empty_slot.png"))->setZIndex(1);
    }
}

void QuestRewardWindow::setQuestRewards(int gold, int fame, int xp, const std::vector<std::string>& itemIds, bool won) {
    // Without this, the new pictures would lie on those of the quest before, and the new rows
    // would follow the old ones.
    clearContents();
    setItems(itemIds);
    setPirates(hub().getMissionTeam(), xp);
    goldText->setText("+ " + toString(gold));
    fameText->setText("+ " + toString(fame));
    setWindowTitleAndLabels(won);
}

void QuestRewardWindow::clearContents() {
    // The exchange leaves the member empty at once, ready for setItems to fill.
    for (const auto& sprite : std::exchange(itemSprites, {}))
        sprite->detachSelf();
    pirateList->removeAllChildren();
}

void QuestRewardWindow::setItems(const std::vector<std::string>& itemIds) {
    // Items past the fifth are not shown. The place comes from the index in the list, so an id
    // that the pool does not know leaves a gap: if the second of three is unknown, slots 0 and 2
    // are filled.
    for (int slot = 0; slot < itemSlotCount && slot < std::ssize(itemIds); ++slot)
        if (const auto item = hub().getItemPool()->getItem(itemIds[slot])) {
            const engine::Vec2 frame = itemSlotPosition(slot);
            itemSprites.push_back(add<Sprite>(frame.x + 1, frame.y + 1, item->getTextureRegion()));
        }
}

void QuestRewardWindow::setPirates(const std::vector<Shared<creatures::Pirate>>& crew, int xp) {
    // The bonus is worked out once, for the one row that shows it. With a factor of 1.5, 100
    // points would become 150.
    const int boostedXp = saturateToInt(float(xp) * resources().getFloat("alter-ego-xp-boost"));
    for (const auto& pirate : crew)
        addPirateRow(*pirate, pirate == island().getAlterEgo() ? boostedXp : xp);
}

void QuestRewardWindow::addPirateRow(const creatures::Pirate& pirate, int xp) {
    const Shared<Sprite> row = icons().getEmptyPirateSelectionList();
    row->setSize(rowSize.width, rowSize.height);
    row->add<TiledSprite>(8, 2, pirate.getTextureRegion())->setCurrentTileIndex(creatures::Pirate::portraitTile);
    engine::log("QuestRewardWindow::setPirates=>Loaded texture %s", pirate.getTextureRegion()->getFile().c_str());
    tinted(row->add<Text>(36, 2, boldFont(), pirate.getName() + " " + pirate.getLevelString(), engine::Size{250, 15},
                          HAlign::Left, VAlign::Top, 11),
           colors::black);
    row->add<Sprite>(150, 17, picture(IconSet::XP));
    row->attachChild(MainHUD::createText(170, 17, "+" + toString(xp)));
    // The height is read before the row is added, so it is the bottom edge of the rows so far: 0
    // for the first, 36 for the second.
    row->setPosition(0, pirateList->getContentHeight());
    pirateList->addChild(row);
}

// The same item list serves both outcomes; after a failed quest its label calls the items lost.
void QuestRewardWindow::setWindowTitleAndLabels(bool won) {
    title->setText(localized(won ? "afterQuestUnlockWindowTitle" : "afterQuestFailedWindowTitle"));
    itemsLabel->setText(localized(won ? "questSummaryItems" : "questSummaryItemsLost"));
}

bool QuestRewardWindow::onAreaWheeled(engine::Vec2 screenPoint, float notches) {
    // The list is laid out from the window's corner, while the point is on the screen. The negated
    // position, -90 and -33 for a window at 90, 33, makes up the difference.
    return pirateList->onWheel(screenPoint, notches, getPosition() * -1);
}

bool QuestRewardWindow::onAreaTouched(const TouchEvent& event) {
    engine::log("TouchEvent X: %f Y: %f", event.getX(), event.getY());
    engine::log("Fix X: %f Fix Y: %f", event.getX() - getX(), event.getY() - getY());
    pirateList->onTouch(event, getPosition() * -1);

    // Unlike a PressedButton, this one still counts after the finger has strayed and come back.
    const bool onButton = okButton->isUnder(event);
    // A press has to begin on the button: a finger put down elsewhere and slid onto it does
    // nothing. Moves keep the press alive wherever they go, and lifting counts only on the button.
    if (event.isDown()) {
        okButtonPressed = onButton;
        if (onButton)
            okButton->setColor(colors::pressed);
    } else if (okButtonPressed) {
        // Each event of a press comes through here, so the running fade is removed first, or every
        // move would add another.
        okButton->clearEntityModifiers();
        okButton->run(tintTo(1, colors::white));
        // Anything but a move ends the press. The flag is cleared before buttonAction, so the
        // window is left ready for its next showing.
        okButtonPressed = event.isMove();
        if (event.isUp() && onButton)
            buttonAction();
    }
    // Touches beside the button and the list are reported as handled too.
    return true;
}

// The white is set at once because the fade started by the same touch would otherwise stop halfway
// and leave the button tinted.
void QuestRewardWindow::buttonAction() {
    // Detaching the window ends the fade.
    okButton->setColor(colors::white);
    mainHud().detachQuestRewardWindow();
}

} // namespace hud::windows
