#pragma once

#include "engine/Node.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

/// An orthogonal TMX map. Like a picture, its first row lies at local y = height.
class TileMap : public Node {
public:
    explicit TileMap(const std::string& file);

    /// Linear instead of nearest-pixel filtering; off at first. Other nodes that show the same tile sets keep theirs.
    void setSmooth(bool value) { smooth = value; }

protected:
    void draw(Canvas& canvas, const Transform& toScene) override;

private:
    struct Tile {
        /// Null for a number that no tile set uses.
        const Texture* tileSet = nullptr;
        Rect source;
    };
    struct Layer {
        /// Row by row: indices into `tiles`, with the flip flags in the top bits.
        std::vector<std::uint32_t> cells;
        std::uint8_t opacity = 255;
    };
    class Reader;

    int columns = 0;
    int rows = 0;
    Size cellSize;
    bool smooth = false;
    std::vector<std::shared_ptr<Texture>> tileSets;
    std::vector<Tile> tiles;
    std::vector<Layer> layers;
};

} // namespace engine
