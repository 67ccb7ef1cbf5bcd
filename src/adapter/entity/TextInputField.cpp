/*
 * Lays the entry out at the font size times the screen scale and draws it at the inverse, so 16
 * points at scale 2 are set at 32 and halved. The maximum length starts at 0, which deletes all
 * input again, so setMaxCharacters() must come before typing.
 */
#include "adapter/entity/TextInputField.h"

#include "app/Shortcuts.h"
#include "engine/Utf8.h"

#include <sstream>

std::shared_ptr<TextInputField> TextInputField::textFieldWithPlaceHolder(const std::string& placeholder,
                                                                         const std::string& font, float fontSize) {
    const float scale = hub().getScaleModifier();
    auto field = std::make_shared<TextInputField>(engine::TextStyle{.font = font, .size = fontSize * scale, .box = {}});
    field->fontSize = fontSize;
    field->setAnchor({0, 1});
    field->setScale({1 / scale, -1 / scale});
    field->setPlaceholder(placeholder);
    return field;
}

void TextInputField::followScreenScale(float screenScale) {
    engine::TextStyle style = getStyle();
    style.size = fontSize * screenScale;
    setStyle(style);
    // Set before refresh(), which reads the unsqueezed scale back from y.
    setScale({1 / screenScale, -1 / screenScale});
    refresh();
}

void TextInputField::insertText(const std::string& typed) {
    TextField::insertText(typed);
    // With a maximum of 12, adding 5 characters to 10 deletes 3.
    for (int excess = getEntryLength() - maxCharacters; excess > 0; --excess)
        deleteBackward();
}

std::string TextInputField::getString() const {
    std::istringstream typed(engine::utf8::withWholeCharacters(getEntry()));
    std::string name;
    // Extraction skips runs of blanks, also at both ends.
    for (std::string word; typed >> word;)
        name += (name.empty() ? "" : " ") + word;
    return name.empty() ? getPlaceholder() : name;
}

void TextInputField::refresh() {
    TextField::refresh();
    // Only x is ever squeezed, so y still holds the full scale. At 0.5, a text 400 wide with a
    // maximum of 100 gets 0.25 in x.
    const float natural = -getScale().y;
    setScale({std::min(natural, maxWidth / std::max(getSize().width, 1.f)), -natural});
}
