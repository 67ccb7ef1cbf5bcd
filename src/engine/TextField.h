#pragma once

#include "engine/Label.h"

namespace engine {

/// One line that the player types. The label shows the entry, or the placeholder while that is empty.
class TextField : public Label {
public:
    explicit TextField(TextStyle style);
    ~TextField() override;

    const std::string& getEntry() const { return entry; }
    void setEntry(const std::string& value);
    /// In characters, not bytes.
    int getEntryLength() const;
    const std::string& getPlaceholder() const { return placeholder; }
    void setPlaceholder(const std::string& value);

    /// One field at a time has the keyboard.
    void openKeyboard();
    void closeKeyboard();

    /// Appends the text up to its first line break; a line break closes the keyboard.
    virtual void insertText(const std::string& typed);
    /// Removes the last character as utf8 reads it, which may be a single byte of a malformed one.
    void deleteBackward();

protected:
    /// Called whenever the entry or the placeholder has been set.
    virtual void refresh() { setText(entry.empty() ? placeholder : entry); }
    void draw(Canvas& canvas, const Transform& toScene) override;

private:
    std::string entry;
    std::string placeholder;
    /// The caret's blinking starts anew at every change.
    double changedAt = 0;
};

/// The host's side. The field is held alive during the call; without an open field nothing happens.
namespace keyboard {
bool isOpen();
void type(const std::string& text);
void backspace();
} // namespace keyboard

} // namespace engine
