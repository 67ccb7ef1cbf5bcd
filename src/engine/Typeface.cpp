/*
 * Loads fonts through SDL_ttf, measures and wraps lines, and paints them into an image's alpha.
 * The cache holds one open file per font name and one typeface per size, and all sizes of a font
 * share that file. Because the open font has just one current size, callers go through
 * State::font(), which sets the right size before each use. A typeface holds its file too, so it
 * goes on working after the cache is cleared.
 */
#include "engine/Typeface.h"

#include "engine/Files.h"
#include "engine/LineBreaks.h"
#include "engine/Platform.h"
#include "engine/Sdl.h"
#include "engine/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr const char* defaultFont = "Roboto-Condensed.ttf";
constexpr int largestSize = 1024;
/// In ems. Some fonts ask for lines so close that they touch.
constexpr float leastLineHeight = 1.15f;
constexpr std::size_t mostRememberedWidths = 1024;

/// An open font, shared by all of its sizes: each opening would cost some 100 KB. It keeps the font library running.
class FontFile {
public:
    explicit FontFile(const std::string& file) : bytes(files::readAsset(file).value_or("")) {
        TTF_Init();
        // The font reads from these bytes for as long as it is open, without a copy of its own, so
        // they have to outlive it. The 1 hands the stream over to SDL_ttf, which closes it.
        if (!bytes.empty())
            font.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, emSize));
        if (font)
            TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        else
            reportBadAsset(file, bytes.empty() ? "no such font" : TTF_GetError());
    }
    // A copy would call TTF_Quit a second time for one TTF_Init.
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;
    ~FontFile() {
        // Members are destroyed only after this body, so the font is closed by hand while the
        // library is still running.
        font.reset();
        TTF_Quit();
    }

    /// It has that size until the next call. Null when the font could not be opened.
    TTF_Font* atSize(int wanted) {
        // The size is set only when it differs from the last one, which spares repeated calls with
        // the same typeface.
        if (font && std::exchange(emSize, wanted) != wanted)
            TTF_SetFontSize(font.get(), emSize);
        return font.get();
    }

private:
    std::string bytes;
    Handle<TTF_Font, TTF_CloseFont> font;
    int emSize = 12;
};

struct CachedFont {
    std::shared_ptr<FontFile> file;
    std::map<int, std::shared_ptr<Typeface>> sizes;
};

std::map<std::string, CachedFont> cache;

} // namespace

struct Typeface::State {
    std::shared_ptr<FontFile> file;
    int emSize = 0;
    int lineHeight = 0;
    /// Fitting and paging measure the same lines over and over.
    std::unordered_map<std::string, int> widths;

    TTF_Font* font() const { return file->atSize(emSize); }
};

Typeface::Typeface() : state(std::make_unique<State>()) {}

Typeface::~Typeface() = default;

std::shared_ptr<Typeface> Typeface::get(const std::string& file, int emSize) {
    if (file.empty())
        return get(defaultFont, emSize);
    emSize = std::clamp(emSize, 1, largestSize);
    CachedFont& cached = cache[file];
    // A reference into the map, so the assignments below fill the cache. It stays valid when the
    // call for the default font adds entries, since a std::map does not move its elements.
    std::shared_ptr<Typeface>& typeface = cached.sizes[emSize];
    if (typeface)
        return typeface;

    if (!cached.file)
        cached.file = std::make_shared<FontFile>(file);
    typeface.reset(new Typeface);
    State& state = *typeface->state;
    state.file = cached.file;
    state.emSize = emSize;
    if (const TTF_Font* font = state.font())
        state.lineHeight = std::max(TTF_FontHeight(font), static_cast<int>(leastLineHeight * emSize));
    else if (file != defaultFont)
        typeface = get(defaultFont, emSize);
    return typeface;
}

void Typeface::clearCache() {
    cache.clear();
}

void Typeface::forgetUnused() {
    // A count of 1 means that only this cache entry holds the typeface. The font file stays open
    // for sizes asked for later.
    for (auto& [file, cached] : cache)
        std::erase_if(cached.sizes, [](const auto& entry) { return entry.second.use_count() == 1; });
}

bool Typeface::hasGlyph(char32_t character) const {
    return state->font() && TTF_GlyphIsProvided32(state->font(), character);
}

int Typeface::lineHeight() const {
    return state->lineHeight;
}

int Typeface::width(std::string_view line) {
    if (line.empty())
        return 0;
    // Checked before the insertion, as clearing afterwards would invalidate the entry that is
    // filled in below.
    if (state->widths.size() >= mostRememberedWidths)
        state->widths.clear();
    const auto [entry, isNew] = state->widths.try_emplace(std::string(line), 0);
    // The key is the line as given, but its invisible marks are left out of the measuring, as they
    // are in paint. Without a font the width stays 0.
    if (isNew && state->font())
        TTF_SizeUTF8(state->font(), withoutInvisibleMarks(line).c_str(), &entry->second, nullptr);
    return entry->second;
}

std::vector<std::string> Typeface::wrap(std::string_view text, float limit) {
    // A limit of 0 or less lets every line fit.
    return breakIntoLines(
        text, [this, limit](std::string_view line) { return limit <= 0 || static_cast<float>(width(line)) <= limit; });
}

void Typeface::paint(const std::string& line, Image& image, int x, int y) const {
    TTF_Font* const font = state->font();
    const std::string visible = withoutInvisibleMarks(line);
    if (!font || visible.empty())
        return;
    // Each byte of this surface is the coverage of a pixel.
    const SurfaceHandle coverage(TTF_RenderUTF8_Shaded(font, visible.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!coverage)
        return;

    // The surface grows upwards for an accent that rises above the line; the baseline has to stay where it is.
    int top = TTF_FontAscent(font);
    for (const char32_t character : utf8::decode(visible))
        if (int glyphTop = 0; TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &glyphTop, nullptr) == 0)
            top = std::max(top, glyphTop);
    // Centres the font's own height in the line: 30 pixels in a line of 34 move down by 2. An
    // accent 3 pixels above the ascent moves the surface up by 3.
    y += (state->lineHeight - TTF_FontHeight(font)) / 2 - (top - TTF_FontAscent(font));

    // Clips to the image: with y at -3 the first row painted is row 3 of the surface.
    for (int row = std::max(0, -y); row < std::min(coverage->h, image.height - y); ++row) {
        const auto* bytes = static_cast<const std::uint8_t*>(coverage->pixels) + row * coverage->pitch;
        for (int column = std::max(0, -x); column < std::min(coverage->w, image.width - x); ++column) {
            std::uint8_t& alpha = image.at(x + column, y + row).alpha;
            // The larger value wins, so overlapping lines do not erase each other and colours stay
            // untouched.
            alpha = std::max(alpha, bytes[column]);
        }
    }
}

} // namespace engine
