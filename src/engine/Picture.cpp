/*
 * Takes a picture from the shared texture cache and draws its chosen pixels over the node's area,
 * or nothing when loading failed.
 */
#include "engine/Picture.h"

#include "engine/Canvas.h"
#include "engine/Texture.h"

namespace engine {

Picture::Picture(const std::string& file) : file(file), texture(Texture::load(file)) {
    if (texture)
        setSource({0, 0, texture->getSize().width, texture->getSize().height});
}

void Picture::setSource(const Rect& pixels) {
    source = pixels;
    setSize({pixels.width, pixels.height});
}

void Picture::draw(Canvas& canvas, const Transform& toScene) {
    if (!texture)
        return;
    const auto [width, height] = getSize();
    // Mirroring starts at the right edge with a negative width: for a width of 40, x runs from 40
    // back to 0.
    const Rect area = mirrored ? Rect{width, 0, -width, height} : Rect{0, 0, width, height};
    const Texture::Part part = texture->partWith(source);
    canvas.drawTexture(part.texture, part.source, Canvas::quadOf(area, toScene), getTint(), getOpacity(), smooth);
}

} // namespace engine
