#pragma once

#include <string>
#include <string_view>

/// Characters in UTF-8 text. Each byte that begins no well-formed character (one that is cut short, written longer
/// than it need be, a surrogate or above U+10FFFF) reads as U+FFFD on its own, and reading goes on at the next byte.
/// So every function here sees the same characters in a text.
namespace engine::utf8 {

/// Removes the first character from a text that is not empty, and returns it.
char32_t takeFirst(std::string_view& text);
std::u32string decode(std::string_view text);
/// The text as decode reads it: each malformed byte becomes U+FFFD.
std::string withWholeCharacters(std::string text);
/// The start of the text up to the given number of characters, cut between two characters.
std::string_view firstCharacters(std::string_view text, std::size_t count);

std::u16string toUtf16(std::string_view text);
std::string fromUtf16(std::u16string_view text);

} // namespace engine::utf8
