#include "engine/LineBreaks.h"

#include "engine/Utf8.h"

#include <algorithm>

namespace engine {
namespace {

using Fits = std::function<bool(std::string_view)>;

constexpr std::u32string_view neverFirst =
    U" !?:;,.)%»…、。，．！？：；）」』】》〉”’・ー々～ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view neverLast = U"(«（「『【《〈“‘";

/// Korean is left out: it has blanks between its words.
bool isWrittenWithoutBlanks(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFF9F) || (character >= 0x20000 && character <= 0x3FFFF);
}

/// Such as ： or 、, which holds its own room: no blank follows it. A long vowel or a small kana is no mark.
bool isFullWidthMark(char32_t character) {
    const bool punctuation =
        (character >= 0x3000 && character <= 0x303F) || (character >= 0xFF00 && character <= 0xFF65);
    return punctuation && neverFirst.find(character) != std::u32string_view::npos;
}

/// `before` is the last character that is not a blank.
bool mayBreak(char32_t before, bool blankBetween, char32_t after) {
    // A break mark is where the writer wants the break, before a full stop too (as in "/.local").
    if (after == breakMark)
        return false;
    if (before == breakMark)
        return true;
    if (neverFirst.find(after) != std::u32string_view::npos || neverLast.find(before) != std::u32string_view::npos)
        return false;
    if (after == wordJoiner || (before == wordJoiner && !blankBetween))
        return false;
    return blankBetween || (before == '-' && after >= 'A') || isWrittenWithoutBlanks(before) ||
           isWrittenWithoutBlanks(after);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

/// The length in bytes of what must stay together at the start of the text, with the blanks that follow it.
std::size_t wordLength(std::string_view text) {
    char32_t before = 0;
    bool blank = false;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        const char32_t character = utf8::takeFirst(rest);
        if (before != 0 && mayBreak(before, blank, character))
            return offset;
        blank = character == ' ';
        if (!blank)
            before = character;
    }
    return text.size();
}

std::size_t characterLength(std::string_view text) {
    std::string_view rest = text;
    utf8::takeFirst(rest);
    return text.size() - rest.size();
}

/// The length in bytes of the longest run of whole characters at the start that fits, its trailing blanks left out.
/// A run that does not fit is taken to fit no better for what is added to it, so the count of characters is doubled
/// and then halved: a word many lines long costs about as much to measure as one of its lines.
std::size_t fittingRun(std::string_view text, const Fits& fits) {
    std::vector<std::size_t> ends;
    std::string_view rest = text;
    const auto fitsCharacters = [&](std::size_t count) {
        return fits(withoutTrailingBlanks(text.substr(0, ends[count - 1])));
    };

    std::size_t fitting = 0;
    std::size_t failing = 0;
    for (std::size_t count = 1; failing == 0; count *= 2) {
        for (; ends.size() < count && !rest.empty(); ends.push_back(text.size() - rest.size()))
            utf8::takeFirst(rest);
        const std::size_t tried = std::min(count, ends.size());
        if (tried == fitting)
            return text.size();
        (fitsCharacters(tried) ? fitting : failing) = tried;
    }
    while (failing > fitting + 1) {
        const std::size_t middle = fitting + (failing - fitting) / 2;
        (fitsCharacters(middle) ? fitting : failing) = middle;
    }
    return fitting == 0 ? 0 : ends[fitting - 1];
}

/// The length in bytes of as many words as end within the room.
std::size_t wordsWithin(std::string_view text, std::size_t room) {
    // No word ends within the room past the first character that reaches beyond it, so the words are looked for no
    // further than that.
    const std::size_t next = std::min(text.find_first_not_of(' ', room), text.size());
    const std::string_view window =
        text.substr(0, next < text.size() ? next + characterLength(text.substr(next)) : next);
    std::size_t length = 0;
    while (length < window.size()) {
        const std::size_t longer = length + wordLength(window.substr(length));
        if (withoutTrailingBlanks(window.substr(0, longer)).size() > room)
            break;
        length = longer;
    }
    return length;
}

void wrapParagraph(std::string_view text, const Fits& fits, std::vector<std::string>& lines) {
    if (text.empty() || fits(text)) {
        lines.emplace_back(text);
        return;
    }
    while (!text.empty()) {
        const std::size_t room = fittingRun(text, fits);
        std::size_t length = wordsWithin(text, room);
        if (length == 0)
            length = std::max(room, characterLength(text));
        lines.emplace_back(withoutTrailingBlanks(text.substr(0, length)));
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    }
}

constexpr std::string_view wordJoinerUtf8 = "\u2060";
constexpr std::string_view breakMarkUtf8 = "\u200B";

} // namespace

std::vector<std::string> breakIntoLines(std::string_view text, const Fits& fits) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        wrapParagraph(text.substr(start, end - start), fits, lines);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> splitIntoWords(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        std::size_t length = wordLength(text.substr(0, lineEnd));
        if (length == lineEnd && lineEnd < text.size())
            ++length;
        words.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return words;
}

std::string joinWords(std::string_view first, std::string_view second) {
    const std::u32string last = utf8::decode(first), next = utf8::decode(second);
    const bool blank = !last.empty() && !next.empty() && !isFullWidthMark(last.back()) &&
                       !(isWrittenWithoutBlanks(last.back()) && isWrittenWithoutBlanks(next.front()));
    std::string joined(first);
    if (blank)
        joined += ' ';
    return joined.append(second);
}

std::string breakableAtSlashes(std::string_view path) {
    std::string breakable;
    for (const char character : path) {
        breakable += character;
        if (character == '/')
            breakable += breakMarkUtf8;
    }
    return breakable;
}

std::string withoutInvisibleMarks(std::string_view text) {
    // Both marks are three bytes long and begin with the same byte, so one pass over the text finds them all.
    static_assert(wordJoinerUtf8.size() == breakMarkUtf8.size() && wordJoinerUtf8[0] == breakMarkUtf8[0]);
    constexpr std::size_t markLength = wordJoinerUtf8.size();
    std::string visible;
    std::size_t start = 0;
    for (std::size_t at = text.find(wordJoinerUtf8[0]); at != std::string_view::npos;
         at = text.find(wordJoinerUtf8[0], at + 1)) {
        const std::string_view here = text.substr(at, markLength);
        if (here == wordJoinerUtf8 || here == breakMarkUtf8) {
            visible.append(text.substr(start, at - start));
            start = at + markLength;
        }
    }
    return visible.append(text.substr(start));
}

} // namespace engine
