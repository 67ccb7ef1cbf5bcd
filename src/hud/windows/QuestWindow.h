#pragma once

#include "adapter/widgets/UIRadioGroup.h"
#include "hud/windows/ChoiceWindow.h"

namespace quest {
class QuestListEntry;
}

namespace hud::windows {

/// Lists the quests on offer, one of them selected. It also keeps them while it is closed.
class QuestWindow : public ChoiceWindow {
public:
    explicit QuestWindow(Scene* scene);

    void show() override;
    void addQuest(const Shared<quest::QuestListEntry>& offer);
    void removeQuest(const Shared<quest::QuestListEntry>& offer);
    const std::vector<Shared<quest::QuestListEntry>>& getQuests() const { return offers.getItems(); }
    /// Empty without offers.
    Shared<quest::QuestListEntry> getSelectedQuest() const;

private:
    void okCallback() override;
    void cancelCallback() override;

    UIRadioGroup<Shared<quest::QuestListEntry>> offers;
};

} // namespace hud::windows
