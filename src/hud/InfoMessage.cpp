/*
 * Keeps a queue whose front message is the one scrolling. Adding to an empty queue starts it; when
 * a scroll ends, the front is removed and the next one starts, until none is left.
 */
#include "hud/InfoMessage.h"

#include "app/Shortcuts.h"
#include "engine/Actions.h"

using namespace engine::actions;

namespace hud {
namespace {

constexpr float pointsPerSecond = 70;
/// This share of a message is already inside the strip when it appears, and still inside when it vanishes.
constexpr float overlapShare = 0.16f;
constexpr Color messageColor{0, 0, 0.1f};

} // namespace

InfoMessage::InfoMessage(const Shared<Sprite>& strip)
    : leftEdgeX(strip->getX()), rightEdgeX(strip->getX() + strip->getWidth()),
      textY(strip->getY() + 3), raisedPieces{strip} {}

void InfoMessage::addMessage(const std::string& text) {
    if (std::ranges::any_of(messages, [&](const Shared<Text>& message) { return message->getText() == text; }))
        return;
    messages.push_back(tinted(make<Text>(rightEdgeX, textY, boldFont(), text, 12), messageColor));
    // With more than one in the queue a message is already scrolling, and messageFinished will get
    // to this one.
    if (messages.size() == 1)
        startMessaging();
}

void InfoMessage::startMessaging() {
    const Shared<Text>& message = messages.front();
    // For a strip from 100 to 300 and a message 50 wide the overlap is 8: it starts at 292, ends
    // at 58 and takes (300 - 58) / 70, about 3.5 seconds.
    const float overlap = overlapShare * message->getWidth();
    const engine::Vec2 target{leftEdgeX - message->getWidth() + overlap, message->getNode()->getPosition().y};
    message->setPosition(rightEdgeX - overlap, textY);
    message->run(
        sequence(moveTo((rightEdgeX - target.x) / pointsPerSecond, target), call([this] { messageFinished(); })));
    attachChild(message);
    setRaised(true);
}

void InfoMessage::stopMessaging() {
    detachChild(messages.front());
    messages.pop_front();
    setRaised(false);
}

void InfoMessage::setRaised(bool raised) {
    const int z = raised ? 1 : 0;
    setZIndex(z);
    for (const Shared<Sprite>& piece : raisedPieces)
        piece->setZIndex(z);
}

void InfoMessage::messageFinished() {
    stopMessaging();
    if (!messages.empty())
        startMessaging();
}

} // namespace hud
