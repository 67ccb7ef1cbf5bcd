#pragma once

#include "adapter/entity/Sprite.h"

/// A picture that calls a function when a touch that went down on it is lifted on it. Its window feeds it the touches.
class UIButton : public Sprite {
public:
    UIButton(float x, float y, const std::string& image, Callback callback = {});

    /// True when the callback ran.
    virtual bool checkButtonAction(const TouchEvent& event);

    void hover();
    void unHover();
    void select();
    void unselect();
    bool isSelected() const { return selected; }
    void hide();
    void unhide();
    /// Stays visible, but ignores touches.
    void disable();
    void enable() { unhide(); }
    bool isParentHidden() const;

    void setCallback(Callback value) { callback = std::move(value); }
    void setSelectColor(const Color& color) { selectColor = color; }
    Shared<Sprite> addSprite(float x, float y, const std::string& image) { return add<Sprite>(x, y, picture(image)); }

    /// A window asks buttons of higher priority first.
    int priority = 1;

private:
    bool hidden = false;
    bool selected = false;
    bool hovered = false;
    Callback callback;
    Color selectColor = colors::pressed;
};

bool sortButtonPriority(const Shared<UIButton>& a, const Shared<UIButton>& b);
