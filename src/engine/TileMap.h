#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {

/// An orthogonal TMX map. Like a picture, its first row lies at local y = height.
class TileMap : public Node {
public:
    explicit TileMap(const std::string& file);

    /// Linear instead of nearest-pixel filtering.
    void setSmooth(bool smooth);

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;
};

} // namespace engine
