#pragma once

#include "adapter/widgets/UIWindow.h"

namespace event {
class Event;
}

/// Shows what an island event does, and holds it with fireworks.
class EventSummaryWindow : public UIWindow {
public:
    explicit EventSummaryWindow(Scene* scene) : UIWindow(scene) {}

    using UIWindow::show;
    void show(const Shared<event::Event>& chosen);
    /// Does not tell the HUD: the two buttons do, each in its own way.
    void close() override;

private:
    void addStatChanges();
    void holdEvent();
    void cancelCallback();

    Shared<UIButton> holdButton;
    Shared<UIButton> backButton;
    Shared<event::Event> event;
};
