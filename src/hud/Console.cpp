#include "hud/Console.h"

#include "Shortcuts.h"
#include "adapter/Color.h"
#include "engine/TextField.h"

namespace {

constexpr engine::Size boxSize{150, 50};
constexpr float fontSize = 12;

engine::TextStyle inputStyle() {
    engine::TextStyle style;
    style.size = fontSize;
    return style;
}

} // namespace

class Console::ConsoleInput : public engine::TextField {
public:
    explicit ConsoleInput(Console& owner) : TextField(inputStyle()), owner(owner) {
        setPosition({5, 5});
        setAnchor({0, 1});
        setScale({1, -1});
        setTint(colors::black);
    }

    void insertText(const std::string& typed) override {
        TextField::insertText(typed);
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

void Console::finish(const std::string& line) {
    // The parent is the console's only owner.
    const engine::NodePtr held = shared_from_this();
    checkCommand(line);
    removeFromParent();
    if (onClose)
        onClose();
}
