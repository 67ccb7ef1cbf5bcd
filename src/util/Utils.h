#pragma once

#include "util/Point.h"

#include <string>
#include <vector>

/// Numbers, texts and random choices. Nothing here depends on the locale.

/// The bounds come first, the value last.
int clamp(int low, int high, int value);
float fclamp(float low, float high, float value);
/// The factor is held between 0 and 1.
float flerp(float from, float to, float factor);
util::Point plerp(const util::Point& from, const util::Point& to, float factor);
/// Truncates toward zero and stops at the limits of the type instead of wrapping.
short saturateToShort(double value);
int saturateToInt(double value);

std::string toString(long long value);
/// 1234567 gives "1,234,567".
std::string toDecimalString(int value);
/// 7 gives "07".
std::string toTwoDigits(int value);
/// At most six significant digits.
std::string toFloatString(double value);
/// The number that the text starts with, or 0; one that is out of range is clamped.
long long parseLong(const std::string& text);
int parseInt(const std::string& text);
float parseFloat(const std::string& text);

/// A trailing delimiter gives no empty last piece.
std::vector<std::string> string_split(const std::string& text, char delimiter);
std::vector<std::string> string_split(const std::string& text, const std::string& delimiter);
std::string replaceAll(std::string text, const std::string& from, const std::string& to);

/// The next value of the shared generator modulo count; 0, without a draw, when count is not positive.
int randomBelow(long long count);
/// From `low` up to but without `high`; `high` when there is nothing between them.
int randomBetween(int low, int high);
/// A default value, without a draw, for an empty list.
template <class T>
T randomEntry(const std::vector<T>& entries) {
    return entries.empty() ? T() : entries[randomBelow(std::ssize(entries))];
}

/// Reports a broken internal expectation in the "Assert error" box; the program goes on. Returns the condition.
bool expect(bool condition, const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
            int line = __builtin_LINE());
