/*
 * Walks through the arguments with one index: advance() takes an option, and text() takes the
 * value after it. The readers of numbers, sizes and languages go through text(), so a value is
 * used up before its form is checked. Errors name the option last taken, so advance() must come
 * first. describeOption() stands apart and lays out help.
 */
#include "engine/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr long shortestSide = 120;
constexpr long longestSide = 8192;

/// Negative when the text is not a number.
long toNumber(std::string_view text) {
    long value = -1;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end, so "12x" gives -1. Empty or overflowing text can reach it too,
    // but leaves the initial -1 in place.
    return std::from_chars(text.data(), end, value).ptr == end ? value : -1;
}

} // namespace

bool CommandLine::advance() {
    if (next == arguments.size())
        return false;
    current = arguments[next++];
    return true;
}

void CommandLine::rejectOption() const {
    throw std::invalid_argument("unknown option \"" + current + "\"; see --help");
}

std::string CommandLine::text() {
    if (next == arguments.size() || arguments[next].empty())
        throw std::invalid_argument(current + " needs a value");
    return arguments[next++];
}

long CommandLine::number() {
    const long value = toNumber(text());
    if (value < 0)
        throw std::invalid_argument(current + " needs a whole number, 0 or more");
    return value;
}

Size CommandLine::frameSize() {
    const std::string value = text();
    const std::size_t cross = value.find('x');
    const long width = toNumber(value.substr(0, cross));
    // Without an 'x' the width is read from the whole text, and the -1 here fails the range check
    // below.
    const long height = cross == std::string::npos ? -1 : toNumber(value.substr(cross + 1));
    if (std::min(width, height) < shortestSide || std::max(width, height) > longestSide)
        throw std::invalid_argument(current + " needs a size like 960x640, with sides from " +
                                    std::to_string(shortestSide) + " to " + std::to_string(longestSide));
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::string CommandLine::language() {
    std::string value = text();
    if (value.size() != 2 || !std::ranges::all_of(value, [](char letter) { return letter >= 'a' && letter <= 'z'; }))
        throw std::invalid_argument(current + " needs a two-letter code like en or de");
    return value;
}

std::string describeOption(std::string_view name, std::string_view value, std::string_view help, std::size_t column) {
    std::string line = "  " + std::string(name);
    if (!value.empty())
        line += " " + std::string(value);
    // At least one blank follows even a long name: with column 10, a line of 12 characters grows
    // to 13.
    line.resize(std::max(column, line.size() + 1), ' ');
    for (std::size_t start = 0;;) {
        const std::size_t end = help.find('\n', start);
        line += help.substr(start, end - start);
        line += '\n';
        if (end == std::string_view::npos)
            return line;
        start = end + 1;
        line += std::string(column, ' ');
    }
}

} // namespace engine
