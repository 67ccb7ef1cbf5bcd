/*
 * Holds a picture as plain values, so copying an Image copies its pixels.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Alpha is not premultiplied.
struct Pixel {
    // The order matches SDL_PIXELFORMAT_RGBA32, from which load() copies whole rows of bytes.
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Pixels in main memory, row by row.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    // Neither overload checks its range. In an image 10 wide, at(3, 2) is element 23.
    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }
    // Rows follow each other without padding, unlike those of an SDL surface.
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Pixel)); }

    /// Safe on any thread.
    static std::optional<Image> load(const std::string& path);
    [[nodiscard]] bool savePng(const std::string& path) const;
};

} // namespace engine
