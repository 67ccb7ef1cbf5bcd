// Holding numbers within bounds, blending them, and reading them from text.
#include "util/Utils.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <limits>

namespace {

template <class T>
T saturate(double value) {
    using Limits = std::numeric_limits<T>;
    // NaN is sorted out first, since no bound would catch it and turning it into an integer is
    // undefined. For short, 40000.0 gives 32767 and -1.9 gives -1.
    return std::isnan(value) ? 0 : static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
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

long long parseLong(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

int parseInt(const std::string& text) {
    // A double holds every int exactly, so only numbers far beyond the range are rounded, and
    // those are clamped anyway: "3000000000" gives 2147483647.
    return saturateToInt(static_cast<double>(parseLong(text)));
}

float parseFloat(const std::string& text) {
    // Made once and kept. It fixes the decimal point as a dot, so "1.5" reads the same whatever
    // setlocale has chosen.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return saturate<float>(strtod_l(text.c_str(), nullptr, plain));
}
