#pragma once

#include "adapter/entity/TiledSprite.h"

class Text;
class UIScrollView;

namespace creatures {
class Pirate;
}

namespace hud::windows {

/// Sums up a quest when the crew has come home. It only shows what the HUD pays.
class QuestRewardWindow : public Sprite {
public:
    QuestRewardWindow();

    /// The experience is that of each member of the hub's mission team, before the player's own pirate's bonus.
    void setQuestRewards(int gold, int fame, int xp, const std::vector<std::string>& itemIds, bool won);
    bool onAreaTouched(const TouchEvent& event) override;
    bool onAreaWheeled(engine::Vec2 screenPoint, float notches) override;

private:
    void addFrame();
    void addSummary();
    void clearContents();
    void setItems(const std::vector<std::string>& itemIds);
    void buttonAction();
    void setPirates(const std::vector<Shared<creatures::Pirate>>& crew, int xp);
    void addPirateRow(const creatures::Pirate& pirate, int xp);
    void setWindowTitleAndLabels(bool won);

    Shared<Text> title;
    Shared<Text> goldText;
    Shared<Text> fameText;
    Shared<Text> itemsLabel;
    std::vector<Shared<Sprite>> itemSprites;
    std::shared_ptr<UIScrollView> pirateList;
    Shared<TiledSprite> okButton;
    /// False at first: the tap that closes the after-quest window ends on this window's button too.
    bool okButtonPressed = false;
};

} // namespace hud::windows
