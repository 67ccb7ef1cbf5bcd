#pragma once

#include "adapter/widgets/UIRadioGroup.h"
#include "hud/windows/ChoiceWindow.h"

class BeingListItem;

namespace quest {
class QuestListEntry;
}

/// Picks the crew for an offer, as many as the ship has seats, charges for them and sends them off.
class QuestPirateSelectionWindow : public ChoiceWindow {
public:
    explicit QuestPirateSelectionWindow(Scene* scene);

    using UIWindow::show;
    void show(const Shared<quest::QuestListEntry>& chosenOffer);
    void close() override;
    int getQuestCost() const;
    const std::vector<Shared<BeingListItem>>& getRows() const { return crew.getItems(); }

private:
    void updateCostText();
    void okCallback() override;
    void cancelCallback() override;
    void sendCrew();

    UIRadioGroup<Shared<BeingListItem>> crew;
    Shared<quest::QuestListEntry> offer;
    Shared<Text> costText;
    Shared<Text> titleText;
};
