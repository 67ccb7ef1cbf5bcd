#pragma once

#include "engine/TextField.h"

#include <limits>

/// A name field: upright, sharp at any screen scale, and no longer than a maximum.
class TextInputField : public engine::TextField {
public:
    using TextField::TextField;

    static std::shared_ptr<TextInputField> textFieldWithPlaceHolder(const std::string& placeholder,
                                                                    const std::string& font, float fontSize);

    void setMaxCharacters(int count) { maxCharacters = count; }
    /// A wider text is squeezed into this many design points.
    void setMaxWidth(float points) { maxWidth = points; }
    void insertText(const std::string& typed) override;
    /// The words typed, one blank apart and of whole characters, as a save would give them back. The placeholder when
    /// there are none.
    std::string getString() const;

    void followScreenScale(float screenScale) override;

private:
    void refresh() override;

    /// The font size in design points.
    float fontSize = 0;
    int maxCharacters = 0;
    float maxWidth = std::numeric_limits<float>::infinity();
};
