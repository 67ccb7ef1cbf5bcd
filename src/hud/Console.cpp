/*
 * Shows a small white box that reads one line from the keyboard and runs it as a command. The
 * constructor opens the keyboard, the input field widens the box as text comes in, and once the
 * keyboard has closed it hands the line to finish.
 */
#include "hud/Console.h"

#include "adapter/Color.h"
#include "app/Shortcuts.h"
#include "engine/TextField.h"

namespace {

constexpr engine::Size boxSize{150, 50};
constexpr float fontSize = 12;
constexpr float margin = 5;

engine::TextStyle inputStyle(float screenScale) {
    engine::TextStyle style;
    // In screen pixels, so that it is sharp.
    style.size = fontSize * screenScale;
    return style;
}

} // namespace

class Console::ConsoleInput : public engine::TextField {
public:
    explicit ConsoleInput(Console& owner) : TextField(inputStyle(hub().getScaleModifier())), owner(owner) {
        setPosition({margin, margin});
        setAnchor({0, 1});
        followScreenScale(hub().getScaleModifier());
        setTint(colors::black);
    }

    // The font grows with the screen scale and the node shrinks by the same factor. At a scale of
    // 2 the size is 24, drawn at half, so the text still takes up 12 units.
    void followScreenScale(float screenScale) override {
        setStyle(inputStyle(screenScale));
        setScale(engine::Vec2{1, -1} * (1 / screenScale));
    }

    void insertText(const std::string& typed) override {
        TextField::insertText(typed);
        // The box stays 150 wide until the text passes 145, then keeps a margin of 5 to its right.
        owner.setSize({std::max(boxSize.width, getBounds().right() + margin), boxSize.height});
        // The line break has closed the keyboard.
        if (!engine::keyboard::isOpen())
            owner.finish(getEntry());
    }

private:
    Console& owner;
};

Console::Console(Callback onClose) : onClose(std::move(onClose)) {
    setTint(colors::white);
    setOpacity(toByte(1));
    setSize(boxSize);
    setPosition({visibleArea().x, visibleArea().y});

    const auto input = std::make_shared<ConsoleInput>(*this);
    addChild(input);
    input->openKeyboard();
}

// The command runs while the box is still attached; onClose comes last, when it is gone.
void Console::finish(const std::string& line) {
    // The parent is the console's only owner.
    const engine::NodePtr held = shared_from_this();
    checkCommand(line);
    removeFromParent();
    if (onClose)
        onClose();
}
