#pragma once

#include <string>
#include <string_view>

/// Characters in UTF-8 text. A malformed sequence reads as the replacement character.
namespace engine::utf8 {

/// Removes the first character from a text that is not empty, and returns it.
char32_t takeFirst(std::string_view& text);
std::u32string decode(std::string_view text);
/// Each byte that is no part of a well-formed character (none that is cut short, too long or a surrogate) becomes
/// U+FFFD, one by one.
std::string withWholeCharacters(std::string text);
/// The start of the text up to the given number of characters, cut between two characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

} // namespace engine::utf8
