/*
 * Fills a list with the pirates fit to sail, and keeps the price and the head count in step with
 * the selection. Each row lives both in the window's list and in the crew group, which reports
 * changes to updateCostText. OK checks the money, hands offer, payment and team to the island and
 * the HUD, then closes; cancelling only closes.
 */
#include "hud/windows/QuestPirateSelectionWindow.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "hud/MainHUD.h"
#include "hud/windows/BeingListItem.h"
#include "hud/windows/QuestWindow.h"
#include "island/GameScene.h"
#include "quest/QuestListEntry.h"

// The callback writes to both texts, which the body makes, so it must not run before the
// constructor is through.
QuestPirateSelectionWindow::QuestPirateSelectionWindow(Scene* scene)
    : ChoiceWindow(scene), crew([this](const Shared<BeingListItem>&) { updateCostText(); }) {
    addSprite(340, 55, "gold.png")->setAnchor(1, 0.5f);
    costText = tinted(add<Text>(345, 55, boldFont(), "", 12, HAlign::Left, VAlign::Center), colors::black);
    titleText = tinted(add<Text>(110, 55, boldFont(), " ", engine::Size{200, 20}, HAlign::Left, VAlign::Center, 14),
                       colors::title);
}

void QuestPirateSelectionWindow::show(const Shared<quest::QuestListEntry>& chosenOffer) {
    offer = chosenOffer;
    for (const auto& pirate : island().getPirates()) {
        if (pirate->isRecoveringAfterQuest())
            continue;
        const auto row = make<BeingListItem>(pirate);
        appendRow(row);
        crew.push_back(row);
    }
    if (const auto ship = island().getShip())
        crew.maxSelected = ship->getSeats();
    // This has to follow the new limit, which the title shows as its second number.
    updateCostText();
    UIWindow::show();
}

void QuestPirateSelectionWindow::close() {
    clearRows();
    crew.clear();
    UIWindow::close();
}

int QuestPirateSelectionWindow::getQuestCost() const {
    // The price is per head: an offer of 50 with three pirates selected costs 150. The product is
    // formed in double, so that a huge one reaches the saturation instead of overflowing an int.
    return offer ? saturateToInt(double(offer->getGoldCost()) * double(crew.getAllSelectedItems().size())) : 0;
}

void QuestPirateSelectionWindow::updateCostText() {
    const int cost = getQuestCost();
    costText->setText(toString(cost));
    // Having exactly the price is enough, here as in okCallback.
    costText->setColor(island().getMoney() < cost ? colors::tooDear : colors::black);
    titleText->setText(localized("pirateSelectionWindowQuestTitle1") + "  (" +
                       toString(std::ssize(crew.getAllSelectedItems())) + "/" + toString(crew.maxSelected) + ")");
}

void QuestPirateSelectionWindow::okCallback() {
    // Too little money leaves the window open with its selection, so the player can send fewer
    // pirates.
    if (island().getMoney() < getQuestCost()) {
        mainHud().addMessage(localized("no-money-for-quest"));
        return;
    }
    if (offer)
        sendCrew();
    // Closing comes last because it clears the crew group, from which sendCrew takes both the
    // price and the team.
    cancelCallback();
}

void QuestPirateSelectionWindow::sendCrew() {
    island().setNextQuest(offer);
    // A saved offer may name a story quest that the catalogue lacks, and can then never be sailed.
    if (!island().getNextQuest()) {
        // This way out comes before the payment and the change of team, so neither is touched.
        mainHud().getQuestWindow()->removeQuest(offer);
        mainHud().addMessage(localized("bottleMessageQuestUncharted"));
        return;
    }
    island().addMoney(-getQuestCost());
    // The team is replaced, not extended: without this, pirates of an earlier team would sail
    // along.
    mainHud().clearTeam();
    for (const auto& row : crew.getAllSelectedItems())
        mainHud().teamUp(row->getPirate());
    island().prepareForBattle();
}

void QuestPirateSelectionWindow::cancelCallback() {
    close();
    mainHud().onUIWindowClose();
}
