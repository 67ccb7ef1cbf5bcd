/*
 * Shows the outcome of a blow as short animations over a fighter. addDamage() makes new texts for
 * each blow, which detach themselves once faded, so numbers may overlap. showAction() reuses two
 * icons that are made once and are transparent between uses.
 */
#include "creatures/stats/HitMessage.h"

#include "adapter/entity/Text.h"
#include "app/Shortcuts.h"
#include "engine/Actions.h"

using namespace engine::actions;

namespace creatures::stats {
namespace {

constexpr Color monsterDamageColor{1, 0.1f, 0.1f};
constexpr Color pirateDamageColor{0.1f, 0.1f, 0.1f};
constexpr engine::Vec2 rimOffsets[] = {{-0.75f, -0.75f}, {0.75f, -0.75f}, {-0.75f, 0.75f}, {0.75f, 0.75f}};

engine::ActionPtr floatUp(float delaySeconds) {
    return sequence(delay(delaySeconds), moveBy(0.8f, {0, -10}));
}

void addFloatingNumber(Sprite& parent, engine::Vec2 position, const std::string& text, const Color& color) {
    Text& number = *parent.add<Text>(position.x, position.y, boldFont(), text, 12, HAlign::Center, VAlign::Center);
    number.setColor(color);
    number.setAlpha(0);
    number.run(floatUp(0.2f));
    const auto removeDamageText = [&number] { number.detachSelf(); };
    // The number is gone after 0.1 + 0.1 + 0.4 = 0.6 seconds, which cuts its rise, due to end at 1
    // second, short.
    number.run(sequence(delay(0.1f), fadeIn(0.1f), fadeOut(0.4f), call(removeDamageText)));
}

} // namespace

HitMessage::HitMessage()
    : criticalIcon(add<Sprite>(0, 0, picture("battle_x2.png"))),
      blockIcon(add<Sprite>(0, 0, picture("battle_shield.png"))) {
    criticalIcon->setAlpha(0);
    criticalIcon->setScale(0.8f);
    blockIcon->setAlpha(0);
    blockIcon->setScale(1.2f);
}

void HitMessage::addDamage(int amount) {
    // A blocked blow arrives as 0 and shows no number.
    if (amount == 0)
        return;
    const std::string text = "-" + toString(amount);
    // A white rim keeps the number readable on water, planks and other fighters.
    for (const engine::Vec2 offset : rimOffsets)
        addFloatingNumber(*this, offset, text, colors::white);
    addFloatingNumber(*this, {}, text, monster ? monsterDamageColor : pirateDamageColor);
}

void HitMessage::showAction(Kind kind) {
    Sprite& icon = kind == CRITICAL ? *criticalIcon : *blockIcon;
    // The last showing may still be running. Its rise would add to the new one, and its fade would
    // hide the icon too early.
    icon.clearEntityModifiers();
    icon.setPosition(0, 0);
    icon.setAlpha(1);
    icon.run(floatUp(0.1f));
    icon.run(sequence(delay(0.4f), fadeOut(0.4f)));
}

} // namespace creatures::stats
