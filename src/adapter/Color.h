#pragma once

#include "engine/Geometry.h"

#include <algorithm>

/// A fraction from 0 to 1 as a byte, truncated.
constexpr std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(std::clamp(fraction, 0.f, 1.f) * 255);
}

/// Red, green and blue from 0 to 1.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue) : red(red), green(green), blue(blue) {}

    constexpr float getRed() const { return red; }
    constexpr float getGreen() const { return green; }
    constexpr float getBlue() const { return blue; }
    constexpr operator engine::Rgb() const { return {toByte(red), toByte(green), toByte(blue)}; }

private:
    float red = 0;
    float green = 0;
    float blue = 0;
};

/// The tints that many screens share.
namespace colors {
constexpr Color white{1, 1, 1};
constexpr Color black{0, 0, 0};
constexpr Color pressed{0.5f, 0.5f, 0.5f};
constexpr Color title{0.83f, 0.41f, 0.33f};
constexpr Color ink{0.24f, 0.14f, 0.14f};
constexpr Color brown{0.49f, 0.22f, 0.16f};
constexpr Color heading{0.49f, 0.21f, 0.16f};
/// A debt, or a price that the island cannot pay.
constexpr Color tooDear{1, 0, 0};
} // namespace colors
