#pragma once

#include "engine/Image.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A font file at one size. Lengths are pixels.
class Typeface {
public:
    /// Cached. A font that cannot be loaded is reported and the default font stands in; without that one too, text
    /// has no size and draws nothing.
    static std::shared_ptr<Typeface> get(const std::string& file, int emSize);
    static void clearCache();
    /// Lets go of the sizes that nothing else holds.
    static void forgetUnused();
    ~Typeface();

    bool hasGlyph(char32_t character) const;
    int lineHeight() const;
    int width(std::string_view line);
    /// A width of 0 wraps at line feeds only.
    std::vector<std::string> wrap(std::string_view text, float width);
    /// Adds the line's coverage to the image's alpha; (x, y) is the top-left corner of the line.
    void paint(const std::string& line, Image& image, int x, int y) const;

private:
    struct State;

    Typeface();

    std::unique_ptr<State> state;
};

} // namespace engine
