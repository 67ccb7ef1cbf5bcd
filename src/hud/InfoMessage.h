#pragma once

#include "adapter/entity/Text.h"

#include <deque>

namespace hud {

/// The notices that scroll through the bottle strip, one at a time, oldest first.
class InfoMessage : public Sprite {
public:
    explicit InfoMessage(const Sprite& strip);

    /// A text that is already waiting or scrolling is dropped.
    void addMessage(const std::string& text);
    /// The first one is scrolling.
    const std::deque<Shared<Text>>& getMessages() const { return messages; }

private:
    void startMessaging();
    void stopMessaging();
    void messageFinished();

    float leftEdgeX = 0;
    float rightEdgeX = 0;
    float textY = 0;
    std::deque<Shared<Text>> messages;
};

} // namespace hud
