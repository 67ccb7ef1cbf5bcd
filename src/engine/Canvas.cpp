/*
 * Draws polygons and textured quads through an SDL renderer, in a window or offscreen.
 * beginFrame() fits the visible area into the output and sets the transform that later calls use
 * to get pixels; triangles then gather in a batch, which goes to the renderer when the texture,
 * the blending or the clip changes and at endFrame(). Textures are painted and uploaded when first
 * drawn. The canvas owns the uploads while a Texture only refers to its own, so either can go
 * first.
 */
#include "engine/Canvas.h"

#include "engine/Overlap.h"
#include "engine/Platform.h"
#include "engine/Sdl.h"
#include "engine/Texture.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

/// The bias keeps an edge that lies halfway between two pixels from flickering with the rounding errors.
float snap(float pixels) {
    // The bias is 1/128 more than a half, so 10.5 and a slightly too small 10.495 both become 11.
    return std::floor(pixels + 0.5078125f);
}

// Rounds the edges and not the size, so that areas which share an edge still meet without a gap:
// from 0.4 to 10.6 becomes 0 to 11.
Rect snapped(const Rect& area) {
    const Vec2 corner{snap(area.x), snap(area.y)};
    return {corner.x, corner.y, snap(area.right()) - corner.x, snap(area.bottom()) - corner.y};
}

/// The first and last texture coordinate, 0 to 1, for `texels` of them stretched over `pixels`.
std::array<float, 2> textureRange(float first, float texels, float pixels, float textureSide, bool smooth) {
    // Linear filtering reaches half a texel around the centre of the outermost pixel; that must stay inside.
    const float inset = smooth && pixels > texels ? std::min((pixels - texels) / (2 * (pixels - 1)), texels / 2) : 0;
    // A pixel centre that lies exactly between two texels then always picks the same one.
    const float bias = smooth ? 0 : 1.f / 128;
    // For 16 smooth texels over 32 pixels the inset is 16 / 62, about 0.258. The first pixel
    // centre then reads at texel 0.5, the centre of the outermost texel, and nothing from beyond
    // the source mixes in.
    return {(first + inset + bias) / textureSide, (first + texels - inset + bias) / textureSide};
}

/// The same for a turned quad, whose pixel centres may lie anywhere up to its edges.
std::array<float, 2> turnedTextureRange(float first, float texels, float textureSide, bool smooth) {
    // Half a texel keeps linear filtering inside the source right up to the edge; without
    // filtering, a sliver is enough to keep rounding from picking the neighbouring texel.
    const float inset = smooth ? 0.5f : 1.f / 32;
    return {(first + inset) / textureSide, (first + texels - inset) / textureSide};
}

SDL_ScaleMode filterFor(bool smooth) {
    return smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

/// Keeps SDL's display-less video driver running.
struct OffscreenVideo {
    OffscreenVideo() {
        // Must come before the start of the video driver. SDL then leaves the process's handling
        // of SIGINT and SIGTERM alone.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_VideoInit("offscreen");
    }
    // A copy would shut the video driver down a second time.
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;
    ~OffscreenVideo() { SDL_VideoQuit(); }
};

} // namespace

// The order of the members matters, as they are destroyed from the last to the first: the textures
// go before their renderer, the renderer before the window or memory it draws on, and the video
// driver last.
struct Canvas::State {
    struct Upload {
        std::weak_ptr<Texture> owner;
        // Shared only so that Texture can hold a weak reference, which expires once this entry is
        // erased.
        std::shared_ptr<SDL_Texture> texture;
    };

    // What an offscreen canvas draws on: a hidden window where there is OpenGL, or else plain memory.
    std::optional<OffscreenVideo> video;
    Handle<SDL_Window, SDL_DestroyWindow> hiddenWindow;
    SurfaceHandle memory;

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::vector<Upload> uploads;

    Transform toPixels;
    /// In pixels; the first is the whole frame.
    std::vector<Rect> clips{Rect{}};

    // Triangles that share a texture and a blend mode go to the renderer together.
    SDL_Texture* batchTexture = nullptr;
    // Together with the texture this is the key of the batch; a null texture stands for plain
    // colour.
    SDL_BlendMode batchBlending = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    // Has to run before a renderer setting that affects drawing changes, or triangles queued
    // earlier would be drawn with the new one.
    void flush() {
        if (vertices.empty())
            return;
        if (batchTexture)
            SDL_SetTextureBlendMode(batchTexture, batchBlending);
        else
            SDL_SetRenderDrawBlendMode(renderer.get(), batchBlending);
        SDL_RenderGeometry(renderer.get(), batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
        vertices.clear();
        indices.clear();
    }

    /// The caller then adds the polygon's vertices.
    void beginPolygon(int corners, SDL_Texture* texture, bool opaque) {
        const SDL_BlendMode blending = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (texture != batchTexture || blending != batchBlending)
            flush();
        batchTexture = texture;
        batchBlending = blending;
        const int first = static_cast<int>(vertices.size());
        // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3. It fills
        // convex polygons correctly, not hollow ones in general.
        for (int i = 2; i < corners; ++i)
            indices.insert(indices.end(), {first, first + i - 1, first + i});
    }

    void applyClip() {
        // What is queued so far belongs to the clip before this one.
        flush();
        const Rect& clip = clips.back();
        const SDL_Rect pixels{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.width),
                              static_cast<int>(clip.height)};
        SDL_RenderSetClipRect(renderer.get(), &pixels);
    }
};

Canvas::Canvas(std::unique_ptr<State> initial) : state(std::move(initial)) {
    if (!state->renderer)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    // A driver completes its start-up when it first draws.
    const SDL_Rect speck{0, 0, 1, 1};
    SDL_RenderFillRect(state->renderer.get(), &speck);
    // SDL queues its drawing too, so without this the speck would not reach the driver yet.
    SDL_RenderFlush(state->renderer.get());
}

// Stands here because destroying the state needs the full definition of State.
Canvas::~Canvas() = default;

std::unique_ptr<Canvas> Canvas::forWindow(SDL_Window* window) {
    // Lives until the return, and so spans the constructor's first drawing as well as the creation
    // of the renderer.
    [[maybe_unused]] const DriverStartup startup{};
    auto state = std::make_unique<State>();
    state->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    // Not every driver can wait for the screen's refresh; any renderer is better than none.
    if (!state->renderer)
        state->renderer.reset(SDL_CreateRenderer(window, -1, 0));
    return std::unique_ptr<Canvas>(new Canvas(std::move(state)));
}

std::unique_ptr<Canvas> Canvas::offscreen(int width, int height) {
    [[maybe_unused]] const DriverStartup startup{};
    auto state = std::make_unique<State>();
    state->video.emplace();
    state->hiddenWindow.reset(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (state->hiddenWindow)
        state->renderer.reset(SDL_CreateRenderer(state->hiddenWindow.get(), -1, SDL_RENDERER_ACCELERATED));
    // Reached when either the window or its renderer could not be made. If the software renderer
    // fails as well, the constructor throws.
    if (!state->renderer) {
        log("No OpenGL (%s); drawing in software, without linear filtering", SDL_GetError());
        state->memory.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        state->renderer.reset(SDL_CreateSoftwareRenderer(state->memory.get()));
    }
    return std::unique_ptr<Canvas>(new Canvas(std::move(state)));
}

void Canvas::beginFrame(const Rect& visibleArea) {
    const Size output = getOutputSize();
    // The smaller scale lets the whole area fit, with bars on the other two sides. An area of 960
    // x 640 on 1920 x 1080 pixels gets 1.6875, a frame of 1620 x 1080 and its corner at 150, 0.
    const float scale = std::min(output.width / visibleArea.width, output.height / visibleArea.height);
    const Vec2 frame{std::round(visibleArea.width * scale), std::round(visibleArea.height * scale)};
    const Vec2 corner{std::floor((output.width - frame.x) / 2), std::floor((output.height - frame.y) / 2)};
    // Puts the visible area's own corner on the corner of the frame.
    state->toPixels = {{scale, 0}, {0, scale}, corner - Vec2{visibleArea.x, visibleArea.y} * scale};
    // Starts the stack afresh, with the frame as the outermost clip.
    state->clips = {{corner.x, corner.y, frame.x, frame.y}};

    SDL_SetRenderDrawColor(state->renderer.get(), 0, 0, 0, 255);
    // SDL clears the whole output whatever the clip, so the bars turn black too.
    SDL_RenderClear(state->renderer.get());
    state->applyClip();
}

void Canvas::endFrame() {
    state->flush();
    // Offscreen nothing is presented, so the finished frame stays there for readPixels().
    if (state->video)
        SDL_RenderFlush(state->renderer.get());
    else
        SDL_RenderPresent(state->renderer.get());
    // Only after the flush: a texture whose owner went away during the frame may still have been
    // in the batch.
    std::erase_if(state->uploads, [](const State::Upload& upload) { return upload.owner.expired(); });
}

void Canvas::pushClip(const Rect& area) {
    // Cut to the enclosing clip, so a nested area can only narrow what is visible.
    state->clips.push_back(intersection(state->clips.back(), snapped(state->toPixels.bounds(area))));
    state->applyClip();
}

// Needs a pushClip() before it; the frame's own clip must stay, since drawing reads the top of the
// stack.
void Canvas::popClip() {
    state->clips.pop_back();
    state->applyClip();
}

void Canvas::fillPolygon(std::span<const Vec2> corners, Rgb color, std::uint8_t opacity) {
    if (opacity == 0 || corners.size() < 3 || isEmpty(state->clips.back()))
        return;
    state->beginPolygon(static_cast<int>(corners.size()), nullptr, opacity == 255);
    for (const Vec2 corner : corners) {
        const Vec2 pixel = state->toPixels.apply(corner);
        state->vertices.push_back({{snap(pixel.x), snap(pixel.y)}, {color.red, color.green, color.blue, opacity}, {}});
    }
}

// The order fixes how the picture lies: drawTexture() gives the first corner, at the area's x and
// bottom(), the source's first column and row, and then goes round.
Canvas::Quad Canvas::quadOf(const Rect& area, const Transform& toScene) {
    return {toScene.apply({area.x, area.bottom()}), toScene.apply({area.right(), area.bottom()}),
            toScene.apply({area.right(), area.y}), toScene.apply({area.x, area.y})};
}

void Canvas::drawTexture(Texture& texture, const Rect& source, const Quad& quad, Rgb tint, std::uint8_t opacity,
                         bool smooth) {
    Quad corners = quad;
    for (Vec2& corner : corners)
        corner = state->toPixels.apply(corner);
    const Vec2 across = corners[1] - corners[0];
    const Vec2 down = corners[3] - corners[0];
    // Three corners are enough because the quad is taken to be a parallelogram.
    const Rect bounds = Transform{across, down, corners[0]}.bounds({0, 0, 1, 1});
    if (opacity == 0 || isEmpty(source) || isEmpty(intersection(state->clips.back(), bounds)))
        return;
    // An expired reference means never uploaded, or dropped by reloadTextures().
    if (texture.uploaded.expired() && !upload(texture, smooth))
        return;

    const Size whole = texture.size;
    auto u = turnedTextureRange(source.x, source.width, whole.width, smooth);
    auto v = turnedTextureRange(source.y, source.height, whole.height, smooth);
    // Upright or turned by quarters, the edges can lie exactly on pixels; the finer texture ranges
    // replace those for turned quads.
    if ((across.y == 0 && down.x == 0) || (across.x == 0 && down.y == 0)) {
        for (Vec2& corner : corners)
            corner = {snap(corner.x), snap(corner.y)};
        // One of the two differences is 0 here, so the sum is the length of the side, whichever
        // way the quad is turned.
        const auto pixelsTo = [&corners](Vec2 end) { return std::abs(end.x - corners[0].x + end.y - corners[0].y); };
        u = textureRange(source.x, source.width, pixelsTo(corners[1]), whole.width, smooth);
        v = textureRange(source.y, source.height, pixelsTo(corners[3]), whole.height, smooth);
    }

    // The plain pointer stays valid because the entry in `uploads` shares the ownership.
    SDL_Texture* const handle = texture.uploaded.lock().get();
    const SDL_ScaleMode wanted = filterFor(smooth);
    if (SDL_ScaleMode filter{}; SDL_GetTextureScaleMode(handle, &filter) == 0 && filter != wanted) {
        // Both queues have to be emptied, the batch here and SDL's own, so that earlier quads of
        // this texture keep their filter.
        state->flush();
        SDL_RenderFlush(state->renderer.get());
        SDL_SetTextureScaleMode(handle, wanted);
    }

    // Without a translucent pixel there is nothing to blend with, so blending can be left off.
    state->beginPolygon(4, handle, texture.opaque && opacity == 255);
    const std::array<SDL_FPoint, 4> texels{{{u[0], v[0]}, {u[1], v[0]}, {u[1], v[1]}, {u[0], v[1]}}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        // The renderer refuses coordinates beyond the texture.
        state->vertices.push_back({{corners[i].x, corners[i].y},
                                   {tint.red, tint.green, tint.blue, opacity},
                                   {std::clamp(texels[i].x, 0.f, 1.f), std::clamp(texels[i].y, 0.f, 1.f)}});
}

bool Canvas::upload(Texture& texture, bool smooth) {
    if (texture.broken)
        return false;
    const Image image = texture.paint();
    // Assumed until the end is reached, so that each failure below leaves the mark and the texture
    // is not painted again at the next drawing.
    texture.broken = true;
    if (image.pixels.empty())
        return false;
    Handle<SDL_Texture, SDL_DestroyTexture> handle(SDL_CreateTexture(
        state->renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height));
    // The filter of its first drawing is set at once: changing it later makes the driver draw what is queued so far.
    if (!handle || SDL_UpdateTexture(handle.get(), nullptr, image.pixels.data(), image.bytesPerRow()) != 0 ||
        SDL_SetTextureScaleMode(handle.get(), filterFor(smooth)) != 0) {
        logError("cannot make a texture of %d x %d pixels: %s", image.width, image.height, SDL_GetError());
        return false;
    }
    state->uploads.push_back({texture.weak_from_this(), std::move(handle)});
    texture.uploaded = state->uploads.back().texture;
    texture.opaque = std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.alpha == 255; });
    texture.broken = false;
    return true;
}

// The current clip in the units of the visible area, which undoes the transform of beginFrame().
Rect Canvas::getClipArea() const {
    const Rect& clip = state->clips.back();
    const Vec2 first = outputToDesign({clip.x, clip.y});
    const Vec2 last = outputToDesign({clip.right(), clip.bottom()});
    return {first.x, first.y, last.x - first.x, last.y - first.y};
}

Size Canvas::getOutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(state->renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Canvas::outputToDesign(Vec2 pixel) const {
    // One scale serves both axes, because beginFrame() sets the same for each. Before the first
    // beginFrame() there is no meaningful answer.
    return (pixel - state->toPixels.origin) * (1 / state->toPixels.xAxis.x);
}

// Triangles still in the batch are not included, so call it after endFrame(). A failure is logged
// and an image of the output's size is returned all the same.
Image Canvas::readPixels() {
    const Size output = getOutputSize();
    Image image(static_cast<int>(output.width), static_cast<int>(output.height));
    if (SDL_RenderReadPixels(state->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.bytesPerRow()) != 0)
        logError("cannot read the frame back: %s", SDL_GetError());
    for (Pixel& pixel : image.pixels)
        pixel.alpha = 255;
    return image;
}

void Canvas::reloadTextures() {
    // The batch refers to textures that the next line frees.
    state->flush();
    // Each Texture's reference expires with its entry, so the next drawing paints and uploads it
    // again.
    state->uploads.clear();
}

} // namespace engine
