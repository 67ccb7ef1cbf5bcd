#include "engine/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;
constexpr char32_t firstPaired = 0x10000;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;

bool isIn(char32_t surrogates, char32_t unit) {
    return (unit & ~char32_t{0x3FF}) == surrogates;
}

bool isSurrogate(char32_t unit) {
    return isIn(highSurrogates, unit) || isIn(lowSurrogates, unit);
}

void append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int following = character < 0x800 ? 1 : character < firstPaired ? 2 : 3;
    text += static_cast<char>(0xFF80 >> following | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

/// The length of the well-formed UTF-8 character at the start of the text, or 0.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return 1;
    struct Form {
        unsigned char mask, bits;
        std::size_t length;
        char32_t least;
    };
    constexpr Form forms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    for (const Form& form : forms) {
        if ((lead & form.mask) != form.bits)
            continue;
        if (text.size() < form.length)
            return 0;
        char32_t character = lead & static_cast<unsigned char>(~form.mask);
        for (std::size_t i = 1; i < form.length; ++i) {
            if ((text[i] & 0xC0) != 0x80)
                return 0;
            character = character << 6 | (text[i] & 0x3F);
        }
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        return character >= form.least && character <= 0x10FFFF && !isSurrogate ? form.length : 0;
    }
    return 0;
}

bool isWhole(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

} // namespace

std::string withWholeCharacters(std::string all) {
    // As a save is: the text need not be copied.
    if (isWhole(all))
        return all;
    std::string_view text = all;
    std::string whole;
    whole.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        if (length == 0) {
            whole += "\uFFFD";
            text.remove_prefix(1);
        } else {
            whole += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return whole;
}

char32_t takeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return replacement;
    char32_t character = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character > lastCharacter || isSurrogate(character) ? replacement : character;
}

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        takeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += takeFirst(text);
    return characters;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : decode(text)) {
        if (character < firstPaired) {
            units += static_cast<char16_t>(character);
        } else {
            units += static_cast<char16_t>(highSurrogates + ((character - firstPaired) >> 10));
            units += static_cast<char16_t>(lowSurrogates + (character & 0x3FF));
        }
    }
    return units;
}

std::string fromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        if (isIn(highSurrogates, character) && i + 1 < units.size() && isIn(lowSurrogates, units[i + 1]))
            character = firstPaired + ((character - highSurrogates) << 10) + (units[++i] - lowSurrogates);
        append(text, isSurrogate(character) ? replacement : character);
    }
    return text;
}

} // namespace engine::utf8
