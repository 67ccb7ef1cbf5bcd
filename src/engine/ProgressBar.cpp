/*
 * Reveals a picture from the left by cutting the source pixels and the target area by the same
 * share, so that it is never squeezed.
 */
#include "engine/ProgressBar.h"

#include "engine/Canvas.h"
#include "engine/Texture.h"

#include <algorithm>

namespace engine {

ProgressBar::ProgressBar(const std::string& file) : texture(Texture::load(file)) {
    setAnchor({0.5f, 0.5f});
    if (texture)
        setSize(texture->getSize());
}

void ProgressBar::setPercent(float value) {
    percent = std::clamp(value, 0.f, 100.f);
}

void ProgressBar::draw(Canvas& canvas, const Transform& toScene) {
    if (!texture)
        return;
    // At 25 per cent a picture 200 pixels wide shows its first 50.
    const float share = percent / 100;
    const auto [width, height] = getSize();
    canvas.drawTexture(*texture, {0, 0, texture->getSize().width * share, texture->getSize().height},
                       Canvas::quadOf({0, 0, width * share, height}, toScene), getTint(), getOpacity());
}

} // namespace engine
