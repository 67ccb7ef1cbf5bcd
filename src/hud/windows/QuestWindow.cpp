#include "hud/windows/QuestWindow.h"

#include "app/Shortcuts.h"
#include "balloon/TipBalloonManager.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "quest/QuestListEntry.h"

namespace hud::windows {

QuestWindow::QuestWindow(Scene* scene) : ChoiceWindow(scene) {
    setTitle(localized("missionWindowTitle"));
}

void QuestWindow::show() {
    UIWindow::show();
    for (const auto& offer : getQuests()) {
        offer->updateQuestDifficulty(island().getLevelOfHighestPirate());
        // The first story quest comes after the three first offers: the tip points at the fourth row's coin.
        if (offer->isStorylineQuest())
            TipBalloonManager::s_instance->attachTipAt(126, 197, getScene(), "tip-story-quest-icon");
    }
}

void QuestWindow::addQuest(const Shared<quest::QuestListEntry>& offer) {
    appendRow(offer);
    offers.push_back(offer);
}

void QuestWindow::removeQuest(const Shared<quest::QuestListEntry>& offer) {
    const auto selected = getSelectedQuest();
    auto remaining = getQuests();
    std::erase(remaining, Shared<quest::QuestListEntry>(offer));
    clearRows();
    offers.clear();
    for (const auto& other : remaining)
        addQuest(other);

    // The group has selected the first row; a selection further down must not leave two.
    if (selected != offer && !remaining.empty() && selected != remaining.front())
        remaining.front()->unselect();
}

Shared<quest::QuestListEntry> QuestWindow::getSelectedQuest() const {
    return offers.getAnySelectedItem();
}

void QuestWindow::okCallback() {
    cancelCallback();
    if (getSelectedQuest())
        mainHud().attachQuestPirateSelectionWindow();
}

void QuestWindow::cancelCallback() {
    close();
    mainHud().detachQuestWindow();
}

} // namespace hud::windows
