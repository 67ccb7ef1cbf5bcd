#pragma once

#include "engine/Geometry.h"
#include "engine/Image.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;

namespace engine {

/// A picture that a Canvas can draw. It knows its size and how to get its pixels, but holds none: a canvas asks for
/// them when it first draws the texture, and again after it has lost them.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// `paint` gives an image of this size, or an empty one when it fails.
    Texture(Size size, std::function<Image()> paint);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// One texture for each asset, kept until the cache is cleared. Null, and reported, when it cannot be loaded.
    static std::shared_ptr<Texture> load(const std::string& file);
    /// Decodes the pictures on threads of their own while the caller goes on, such as a host that starts its graphics
    /// driver, where platform().decodeAhead allows it. A canvas takes each image when it first draws the picture.
    static void prepare(const std::vector<std::string>& files);
    /// Forgets what was prepared and has not been drawn, as clearing the cache does.
    static void dropPrepared();
    static void clearCache();
    /// How many textures exist, for finding leaks.
    static std::size_t liveCount();

    Size getSize() const { return size; }

    struct Part {
        Texture& texture;
        Rect source;
    };
    /// Where to draw the `source` pixels from. A sheet with many rows of tiles is loaded a row at a time, because few
    /// of them are ever shown.
    Part partWith(const Rect& source);

private:
    friend class Canvas;

    Size size;
    std::function<Image()> paint;
    /// By their first line of pixels and their height.
    std::map<std::pair<int, int>, std::shared_ptr<Texture>> rows;

    /// The canvas owns it.
    std::weak_ptr<SDL_Texture> uploaded;
    bool opaque = false;
    bool broken = false;
};

} // namespace engine
