#pragma once

#include "adapter/widgets/UIWindow.h"

class ShopListItem;

/// Lists the whole stash, and buys it from the player piece by piece.
class ShopWindow : public UIWindow {
public:
    explicit ShopWindow(Scene* scene);

    void show() override;
    void close() override;

private:
    void addItemList();
    void attachNoItemMessage();
    void addSellButton(ShopListItem& row);
    void cleanupSprites();
    void sellItem(ShopListItem& row);
    void cancelCallback();

    Shared<Sprite> noItemsMessage;
    std::vector<Shared<UIButton>> sellButtons;
};
