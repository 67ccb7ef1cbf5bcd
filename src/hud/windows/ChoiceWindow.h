#pragma once

#include "adapter/widgets/UIWindow.h"

/// A window in which rows of a list are chosen, and then confirmed or cancelled.
class ChoiceWindow : public UIWindow {
protected:
    explicit ChoiceWindow(Scene* scene);

    virtual void okCallback() = 0;
    virtual void cancelCallback() = 0;

    void appendRow(const Shared<UIButton>& row);
    void clearRows();

private:
    std::shared_ptr<UIScrollView> list;
    std::vector<Shared<UIButton>> rows;
};
