// Reads what a real window shows, for the tests that drive the game under an X server.
#include "engine/Image.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr const char* usage = R"(Usage: window-pixels grab WINDOW FILE.png
       window-pixels same FIRST.png SECOND.png X Y WIDTH HEIGHT
grab writes what the X window (a number) shows. same succeeds when the two pictures agree, within rounding, in the
rectangle of pixels, and says how many of its pixels differ.
)";

/// One channel of a true-colour pixel, as 0 to 255.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // The zeros below the mask give the position of the channel, and the shifted mask its largest
    // value. For a mask of 0xF800 the shift is 11 and the top 31, so a field of 16 becomes 16 *
    // 255 / 31 = 131 and one of 31 becomes 255.
    const int shift = std::countr_zero(mask);
    const unsigned long top = mask >> shift;
    return static_cast<std::uint8_t>(((pixel & mask) >> shift) * 255 / (top ? top : 1));
}

// Copies the window's pixels into an image and saves it as PNG. Every failure is told on the error
// stream and returned as EXIT_FAILURE.
int grab(const std::string& window, const std::string& file) {
    // Closed on every way out. The picture below is declared later and so is freed before the
    // display closes.
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        std::cerr << "window-pixels: no display\n";
        return EXIT_FAILURE;
    }
    // Base 0 takes decimal as well as 0x numbers. Text that is no number throws, which main
    // catches.
    const Window id = std::stoul(window, nullptr, 0);
    // The size is needed first, both for the request to the server and for the image.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display.get(), id, &attributes)) {
        std::cerr << "window-pixels: no window " << window << '\n';
        return EXIT_FAILURE;
    }
    // XDestroyImage is a macro.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    // ZPixmap delivers whole pixel values, which the masks of the same picture then split into
    // colours.
    const std::unique_ptr<XImage, decltype(destroy)> shown(
        XGetImage(display.get(), id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap), destroy);
    if (!shown) {
        std::cerr << "window-pixels: cannot read window " << window << '\n';
        return EXIT_FAILURE;
    }
    engine::Image image(attributes.width, attributes.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(shown.get(), x, y);
            // The window's pixels carry no transparency that is used here, so each is written as
            // opaque.
            image.at(x, y) = {channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                              channel(pixel, shown->blue_mask), 255};
        }
    if (!image.savePng(file)) {
        std::cerr << "window-pixels: cannot write " << file << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int same(const std::string& firstFile, const std::string& secondFile, int left, int top, int width, int height) {
    // Each channel may be a little off; a soft edge is far off, for most pixels of a text.
    constexpr int leastDifference = 16;
    // One pixel in a hundred may differ: of 10000, 100 still pass and 101 do not.
    constexpr float mostDifferentShare = 0.01f;
    const std::optional<engine::Image> first = engine::Image::load(firstFile);
    const std::optional<engine::Image> second = engine::Image::load(secondFile);
    // Tests that the image was loaded before reading its size, then that the rectangle is not
    // empty and lies wholly inside. The loop below relies on this, as it checks no bounds itself.
    const auto covers = [&](const std::optional<engine::Image>& image) {
        return image && left >= 0 && top >= 0 && width > 0 && height > 0 && left + width <= image->width &&
               top + height <= image->height;
    };
    if (!covers(first) || !covers(second)) {
        std::cerr << "window-pixels: the pictures do not both hold the rectangle\n";
        return EXIT_FAILURE;
    }
    int different = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const engine::Pixel one = first->at(x, y);
            const engine::Pixel other = second->at(x, y);
            // The differences of the three colours are added up and must exceed 16: 5 + 5 + 6
            // still agrees, one more does not. Alpha is left out.
            different +=
                std::abs(one.red - other.red) + std::abs(one.green - other.green) + std::abs(one.blue - other.blue) >
                leastDifference;
        }
    // Printed whether or not the pictures agree, so that a passing run shows how close it was.
    std::cout << different << " of " << width * height << " pixels differ\n";
    return different <= mostDifferentShare * float(width * height) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// The exit code is the answer for the calling script: success only if the picture was written or
// the two agree.
int main(int count, char** values) {
    const std::string command = count > 1 ? values[1] : "";
    try {
        // The count includes the program's name: grab with two arguments makes 4, same with two
        // files and four numbers makes 8. Anything else falls through to the usage text.
        if (command == "grab" && count == 4)
            return grab(values[2], values[3]);
        if (command == "same" && count == 8)
            return same(values[2], values[3], std::stoi(values[4]), std::stoi(values[5]), std::stoi(values[6]),
                        std::stoi(values[7]));
    } catch (const std::logic_error& error) {
        // Reached when stoi or stoul is given no number or one out of range; both exceptions
        // derive from logic_error.
        std::cerr << "window-pixels: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cerr << usage;
    return EXIT_FAILURE;
}
