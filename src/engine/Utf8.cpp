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

/// A character as it stands in UTF-8, and the bytes that it takes there.
struct Character {
    char32_t value = replacement;
    std::size_t length = 1;

    /// A byte that begins no well-formed character stands for itself alone, so that what follows it is read as
    /// though it were not there.
    bool isMalformed() const { return value == replacement && length == 1; }
};

/// The smallest character that needs that many bytes; one written with more is too long and so malformed.
constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, firstPaired};
constexpr std::size_t longest = 4;

/// The one decoder: well-formed is one to four bytes, written as short as it can be, and neither a surrogate nor above
/// U+10FFFF. The text is not empty.
Character readFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return {.value = lead, .length = 1};
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > longest || text.size() < length)
        return {};
    char32_t value = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return {};
        value = value << 6 | (text[i] & 0x3F);
    }
    if (value < leastOfLength[length] || value > lastCharacter || isSurrogate(value))
        return {};
    return {.value = value, .length = length};
}

bool isWhole(std::string_view text) {
    while (!text.empty()) {
        const Character character = readFirst(text);
        if (character.isMalformed())
            return false;
        text.remove_prefix(character.length);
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
        const Character character = readFirst(text);
        if (character.isMalformed())
            whole += "\uFFFD";
        else
            whole += text.substr(0, character.length);
        text.remove_prefix(character.length);
    }
    return whole;
}

char32_t takeFirst(std::string_view& text) {
    const Character character = readFirst(text);
    text.remove_prefix(character.length);
    return character.value;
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
