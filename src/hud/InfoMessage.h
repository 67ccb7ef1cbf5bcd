#pragma once

#include "adapter/entity/Text.h"

#include <deque>

namespace hud {

/// The notices that scroll through the bottle strip, one at a time, oldest first.
class InfoMessage : public Sprite {
public:
    explicit InfoMessage(const Shared<Sprite>& strip);

    /// A wide screen's windows cover the strip, so it comes in front of them while a message scrolls.
    /// This names a sibling that the messages pass under, and that has to come along.
    void addCover(const Shared<Sprite>& cover) { raisedPieces.push_back(cover); }

    /// A text that is already waiting or scrolling is dropped.
    void addMessage(const std::string& text);
    /// The first one is scrolling.
    const std::deque<Shared<Text>>& getMessages() const { return messages; }

private:
    void startMessaging();
    void stopMessaging();
    void messageFinished();
    void setRaised(bool raised);

    float leftEdgeX = 0;
    float rightEdgeX = 0;
    float textY = 0;
    std::deque<Shared<Text>> messages;
    std::vector<Shared<Sprite>> raisedPieces;
};

} // namespace hud
