// Writing numbers as text, splitting texts and replacing in them.
#include "util/Utils.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace {

class CommaFacet : public std::numpunct<char> {
    // The character with the value 3, not the digit. The last group size repeats, so all groups
    // have three digits; the comma is the default separator of numpunct.
    std::string do_grouping() const override { return "\3"; }
};

template <class T>
std::string format(T value, const std::locale& locale) {
    std::ostringstream stream;
    // A new stream starts with the global locale, which this replaces.
    stream.imbue(locale);
    stream << value;
    return stream.str();
}

} // namespace

std::string toString(long long value) {
    return std::to_string(value);
}

std::string toDecimalString(int value) {
    // The locale owns the facet and deletes it, so nothing else may.
    static const std::locale grouped(std::locale::classic(), new CommaFacet);
    return format(value, grouped);
}

std::string toTwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + toString(value);
}

std::string toFloatString(double value) {
    return format(value, std::locale::classic());
}

std::vector<std::string> string_split(const std::string& text, char delimiter) {
    return string_split(text, std::string(1, delimiter));
}

std::vector<std::string> string_split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // An empty delimiter would be found at `start` again and again, so the whole text becomes
        // one piece instead. "a,,b" gives "a", "" and "b".
        const std::size_t end = delimiter.empty() ? text.size() : std::min(text.find(delimiter, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    return pieces;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty())
        return text;
    // Goes on behind the inserted text, so replacing "a" by "aa" comes to an end.
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, found + to.size()))
        text.replace(found, from.size(), to);
    return text;
}
