#pragma once

#include "adapter/widgets/UIButton.h"
#include "adapter/widgets/UIScrollView.h"

class Scene;
class Text;

/// A picture with buttons and scroll views that, while shown, is a touch area of its scene. The owner attaches it.
class UIWindow : public Sprite {
public:
    static constexpr Color LIST_ITEM_SELECT_COLOR{254 / 255.f, 227 / 255.f, 184 / 255.f};
    /// The full-screen picture with a panel in its middle that most windows are drawn on.
    static constexpr const char* standardFrame = "loadGameWindow.png";

    /// The scene outlives the window.
    UIWindow(float x, float y, Scene* scene, const std::string& image);
    explicit UIWindow(Scene* scene) : UIWindow(0, 0, scene, standardFrame) {}

    virtual void show();
    /// Also closes the open tips and detaches the window.
    virtual void close();
    bool isShown() const { return shown; }

    Shared<UIButton> addButton(float x, float y, const std::string& image, Callback callback, int priority = 1);
    void addButton(const Shared<UIButton>& button);
    /// A row that is half scrolled out reaches under such a button, so the button is asked first.
    void addButtonBelowList(float x, const std::string& image, Callback callback);
    /// For a button that is attached elsewhere, such as a row of a scroll view.
    void activateButton(const Shared<UIButton>& button);
    void deactivateButton(const Shared<UIButton>& button);
    void removeButton(const Shared<UIButton>& button);
    void detachAllButtonsAndSprites();

    /// An empty list that fills the standard frame between its title and its buttons.
    static std::shared_ptr<UIScrollView> makeStandardList() { return UIScrollView::create(105, 83, {271, 132}); }
    void addScrollView(const std::shared_ptr<UIScrollView>& view);
    void removeAllScrollViews();
    /// Puts the row under the view's last and makes it a button of this window.
    void addRow(UIScrollView& view, const Shared<UIButton>& row);

    Shared<Sprite> addSprite(float x, float y, const std::string& image) { return add<Sprite>(x, y, picture(image)); }
    Shared<Text> setTitle(const std::string& title);

    bool onAreaTouched(const TouchEvent& event) override;
    bool onAreaWheeled(engine::Vec2 screenPoint, float notches) override;

protected:
    Scene* getScene() const { return scene; }

private:
    void updateScrollViews(const TouchEvent& event);

    bool shown = false;
    Scene* scene = nullptr;
    std::vector<Shared<UIButton>> buttons;
    std::vector<std::shared_ptr<UIScrollView>> scrollViews;
};

/// The title as every window writes it, centred on the point.
Shared<Text> makeWindowTitle(float x, float y, const std::string& title);
