#include "util/Utils.h"

#include "engine/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

namespace {

template <class T>
T saturate(double value) {
    using Limits = std::numeric_limits<T>;
    return std::isnan(value) ? 0 : static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

class comma_facet : public std::numpunct<char> {
    std::string do_grouping() const override { return "\3"; }
};

template <class T>
std::string format(T value, const std::locale& locale) {
    std::ostringstream stream;
    stream.imbue(locale);
    stream << value;
    return stream.str();
}

} // namespace

int clamp(int low, int high, int value) {
    return value < low ? low : std::min(value, high);
}

float fclamp(float low, float high, float value) {
    return value < low ? low : std::min(value, high);
}

float flerp(float from, float to, float factor) {
    return from + fclamp(0, 1, factor) * (to - from);
}

util::Point plerp(const util::Point& from, const util::Point& to, float factor) {
    return {flerp(from.getX(), to.getX(), factor), flerp(from.getY(), to.getY(), factor)};
}

short saturateToShort(double value) {
    return saturate<short>(value);
}

int saturateToInt(double value) {
    return saturate<int>(value);
}

std::string toString(long long value) {
    return std::to_string(value);
}

std::string toDecimalString(int value) {
    static const std::locale grouped(std::locale::classic(), new comma_facet);
    return format(value, grouped);
}

std::string toTwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + toString(value);
}

std::string toFloatString(double value) {
    return format(value, std::locale::classic());
}

long long parseLong(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

int parseInt(const std::string& text) {
    return saturateToInt(static_cast<double>(parseLong(text)));
}

float parseFloat(const std::string& text) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return saturate<float>(strtod_l(text.c_str(), nullptr, plain));
}

std::vector<std::string> string_split(const std::string& text, char delimiter) {
    return string_split(text, std::string(1, delimiter));
}

std::vector<std::string> string_split(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = delimiter.empty() ? text.size() : std::min(text.find(delimiter, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + delimiter.size();
    }
    return pieces;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty())
        return text;
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, found + to.size()))
        text.replace(found, from.size(), to);
    return text;
}

int randomBelow(long long count) {
    return count > 0 ? static_cast<int>(lrand48() % count) : 0;
}

bool expect(bool condition, const char* file, const char* function, int line) {
    if (!condition)
        engine::showMessageBox("Assert error", std::string(file) + " function:" + function + " line:" + toString(line));
    return condition;
}
