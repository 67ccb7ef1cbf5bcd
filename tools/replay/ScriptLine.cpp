/*
 * Cuts a script line into words, numbers and points from the left. The constructor strips the
 * comment and outer blanks once, and each successful read then shortens the same stored text, so
 * the order of calls is the order of the arguments.
 */
#include "replay/ScriptLine.h"

#include "replay/Driver.h"

#include <charconv>
#include <utility>

namespace replay {
namespace {

constexpr const char* blanks = " \t\r";

// When text is all blanks, the first search gives npos, and npos + 1 wraps to 0, so everything is
// erased.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(blanks) + 1);
    return text.erase(0, text.find_first_not_of(blanks));
}

// A # inside a word stays: "text a#b # note" loses only "# note", since the first # follows a
// letter.
std::string withoutComment(const std::string& line) {
    std::size_t mark = line.find('#');
    while (mark != std::string::npos && mark > 0 && line[mark - 1] != ' ' && line[mark - 1] != '\t')
        mark = line.find('#', mark + 1);
    return line.substr(0, mark);
}

} // namespace

ScriptLine::ScriptLine(const std::string& line) : remaining(trimmed(withoutComment(line))) {}

// On a mismatch nothing is consumed, so a caller can try one word after another. An empty line
// simply does not match.
bool ScriptLine::take(const std::string& expected) {
    if (remaining.substr(0, remaining.find_first_of(blanks)) != expected)
        return false;
    word();
    return true;
}

// rest() throws on an empty line and otherwise empties the member, so the tail has to be put back
// here.
std::string ScriptLine::word() {
    const std::string all = rest();
    std::string first = all.substr(0, all.find_first_of(blanks));
    remaining = trimmed(all.substr(first.size()));
    return first;
}

float ScriptLine::number() {
    const std::string text = word();
    const char* const end = text.data() + text.size();
    float value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole word must be used up, which refuses "12px". from_chars also reads "inf" and "nan",
    // hence the check for a finite value.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        throw Failure("\"" + text + "\" is not a number");
    return value;
}

engine::Vec2 ScriptLine::point() {
    const float x = number();
    return {x, number()};
}

std::string ScriptLine::rest() {
    if (isEmpty())
        throw Failure("an argument is missing");
    return std::exchange(remaining, {});
}

void ScriptLine::requireEnd() const {
    if (!isEmpty())
        throw Failure("unexpected \"" + remaining + "\"");
}

} // namespace replay
