#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Written between the characters of a name or a word that no line may cut, mostly in Chinese and Japanese. It has
/// no width and draws nothing.
constexpr char32_t wordJoiner = U'\u2060';
/// Written where a line may break though no blank is there, such as after the slashes of a path. It has no width and
/// draws nothing.
constexpr char32_t breakMark = U'\u200B';

/// Splits UTF-8 text at its line feeds and, where a line does not fit, at blanks, after hyphens and break marks and
/// between Chinese and Japanese characters. A word that fits no line is split where it must be. There is always at
/// least one line.
std::vector<std::string> breakIntoLines(std::string_view text, const std::function<bool(std::string_view)>& fits);

/// The pieces of the text between which a line may break, each with the blanks or the line feed that follow it, so
/// that together they are the text. Each Chinese or Japanese character is a piece of its own unless it is joined.
std::vector<std::string> splitIntoWords(std::string_view text);

/// Two words as a sentence writes them: with a blank between, but none between Chinese or Japanese characters nor
/// after a full-width mark.
std::string joinWords(std::string_view first, std::string_view second);

/// The path with a break mark after each slash, so that a line may end there.
std::string breakableAtSlashes(std::string_view path);

/// The text as it is drawn and measured: without word joiners and break marks.
std::string withoutInvisibleMarks(std::string_view text);

} // namespace engine
