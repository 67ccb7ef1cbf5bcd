/*
 * Edits one line of text and passes the host's keystrokes to the field that opened the keyboard
 * last. One pointer for the whole program names that field; opening another replaces it, and the
 * destructor clears it so that it cannot dangle. Typing and deleting both end in setEntry(), which
 * restarts the caret and refreshes the label.
 */
#include "engine/TextField.h"

#include "engine/Canvas.h"
#include "engine/Platform.h"
#include "engine/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double blinkSeconds = 1;
/// Of the font size.
constexpr float caretWidth = 0.09f;

TextField* focused = nullptr;

} // namespace

TextField::TextField(TextStyle style) : Label("", std::move(style)) {}

TextField::~TextField() {
    closeKeyboard();
}

void TextField::setEntry(const std::string& value) {
    entry = value;
    changedAt = now();
    refresh();
}

int TextField::getEntryLength() const {
    return static_cast<int>(utf8::decode(entry).size());
}

void TextField::setPlaceholder(const std::string& value) {
    placeholder = value;
    refresh();
}

void TextField::openKeyboard() {
    focused = this;
    changedAt = now();
}

void TextField::closeKeyboard() {
    if (focused == this)
        focused = nullptr;
}

void TextField::insertText(const std::string& typed) {
    const std::size_t lineEnd = typed.find_first_of("\r\n");
    // Without a line break lineEnd is npos and the whole text is taken; "ab\ncd" appends only
    // "ab".
    setEntry(entry + typed.substr(0, lineEnd));
    if (lineEnd != std::string::npos)
        closeKeyboard();
}

void TextField::deleteBackward() {
    // Ends as the byte offset of the last character: for "aé", three bytes, it goes from 0 to 1
    // and "a" remains. An empty entry stays empty.
    std::size_t lastStart = 0;
    for (std::string_view rest = entry; !rest.empty(); utf8::takeFirst(rest))
        lastStart = entry.size() - rest.size();
    setEntry(entry.substr(0, lastStart));
}

void TextField::draw(Canvas& canvas, const Transform& toScene) {
    Label::draw(canvas, toScene);
    // The caret shows in the first half of each second, hence at once after a change.
    if (focused != this || std::fmod(now() - changedAt, blinkSeconds) >= blinkSeconds / 2)
        return;
    const Rect line = getTextArea();
    const float width = std::max(1.f, std::round(getStyle().size * caretWidth));
    // Typing replaces the placeholder, so the caret stands before it.
    const float left = entry.empty() ? line.x - width : line.right();
    canvas.fillPolygon(Canvas::quadOf({left, line.y, width, line.height}, toScene), getTint(), getOpacity());
}

bool keyboard::isOpen() {
    return focused != nullptr;
}

void keyboard::type(const std::string& text) {
    if (!focused)
        return;
    // A subclass's insertText() may drop the last other reference to the field.
    const NodePtr held = focused->shared_from_this();
    focused->insertText(text);
}

void keyboard::backspace() {
    if (focused)
        focused->deleteBackward();
}

} // namespace engine
