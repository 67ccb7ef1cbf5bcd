/*
 * Reads an orthogonal TMX map into one flat list of tiles and a grid of cell values for each
 * visible layer, then draws the cells that the clip area can show. Reader throws at the first
 * fault in the file, which the constructor turns into a report and a map without layers. The low
 * bits of a cell are an index straight into `tiles`, whose entries point to textures that
 * `tileSets` keeps alive. Drawing works in grid units, one to a cell with rows counted from the
 * top, and a single transform takes them to the scene.
 */
#include "engine/TileMap.h"

#include "engine/Canvas.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Texture.h"

#include <tinyxml.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::uint32_t flippedHorizontally = 1u << 31;
constexpr std::uint32_t flippedVertically = 1u << 30;
constexpr std::uint32_t flippedDiagonally = 1u << 29;
// Bit 28 belongs neither to the flips nor to the number, so it is ignored.
constexpr std::uint32_t numberBits = (1u << 28) - 1;
// Bounds the products as well: 4096 * 4096 cells of 4 bytes are 67108864 bytes, which still fits
// an int.
constexpr int largestNumber = 4096;

void require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

std::string textOf(const TiXmlElement* element, const char* attribute) {
    const char* value = element ? element->Attribute(attribute) : nullptr;
    return value ? value : "";
}

int numberOf(const TiXmlElement& element, const char* attribute, int least) {
    // A missing attribute leaves the 0, which passes where `least` is 0, as for margin and
    // spacing, and is refused where it is 1.
    int value = 0;
    element.QueryIntAttribute(attribute, &value);
    require(value >= least && value <= largestNumber, std::string("bad ") + attribute);
    return value;
}

/// Skips white space and padding.
std::vector<Bytef> decodeBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<Bytef> bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        const std::size_t digit = digits.find(character);
        if (digit == std::string_view::npos)
            continue;
        // "TW" gives the digits 19 and 22, so bits = 19 * 64 + 22 = 1238 with 12 bits; shifted
        // right by 4 that is 77, the letter M. The 4 bits left over begin the next byte, and older
        // bits are cut off by the cast.
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        if ((bitCount += 6) >= 8)
            bytes.push_back(static_cast<Bytef>(bits >> (bitCount -= 8)));
    }
    return bytes;
}

/// Maps the unit square of a tile's picture onto that of its cell.
Transform flipsOf(std::uint32_t cell) {
    // The order matters: the diagonal flip swaps x and y first, then the others mirror the result.
    // Diagonal with horizontal takes (0, 0) to (1, 0) and (1, 0) to (1, 1), a quarter turn
    // clockwise.
    Transform result = cell & flippedDiagonally ? Transform{{0, 1}, {1, 0}, {}} : Transform{};
    if (cell & flippedHorizontally)
        result = Transform{{-1, 0}, {0, 1}, {1, 0}} * result;
    if (cell & flippedVertically)
        result = Transform{{1, 0}, {0, -1}, {0, 1}} * result;
    return result;
}

/// The upright box around what `transform` maps into `area`.
Rect boundsBefore(const Transform& transform, const Rect& area) {
    const auto& [xAxis, yAxis, origin] = transform;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A map scaled to nothing has no inverse; this also refuses infinity and NaN before the
    // division.
    if (!std::isnormal(determinant))
        return {};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // Must run while the inverse's own origin is still zero, so that apply() uses the axes alone.
    inverse.origin = inverse.apply(origin) * -1;
    return inverse.bounds(area);
}

// Clamps before the cast, since casting a float beyond the range of int is undefined. NaN fails
// the comparison and gives 0.
int within(float index, int count) {
    return index > 0 ? static_cast<int>(std::min(index, static_cast<float>(count))) : 0;
}

} // namespace

/// Fills a map from its file; throws std::runtime_error with what is wrong.
class TileMap::Reader {
public:
    Reader(TileMap& map, const std::string& file) : map(map), file(file) {}

    void read() {
        TiXmlDocument document;
        // A missing file is parsed as empty text and so ends in the same error as a malformed one.
        document.Parse(files::readAsset(file).value_or("").c_str());
        const TiXmlElement* root = document.FirstChildElement("map");
        require(root && !document.Error(), "missing, or not a TMX map");
        require(textOf(root, "orientation") == "orthogonal", "not orthogonal");
        map.columns = numberOf(*root, "width", 1);
        map.rows = numberOf(*root, "height", 1);
        map.cellSize = {static_cast<float>(numberOf(*root, "tilewidth", 1)),
                        static_cast<float>(numberOf(*root, "tileheight", 1))};
        for (const TiXmlElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
            if (child->ValueStr() == "tileset")
                readTileSet(*child);
            else if (child->ValueStr() == "layer" && textOf(child, "visible") != "0")
                readLayer(*child);
        }
    }

private:
    void readTileSet(const TiXmlElement& element) {
        const std::string picture = textOf(element.FirstChildElement("image"), "source");
        require(!picture.empty(), "a tile set has no picture");
        // The picture's path is relative to the map: "maps/cave.tmx" with "rock.png" loads
        // "maps/rock.png". When that fails the map goes on without this set, and its cells stay
        // blank.
        const auto texture = Texture::load(std::filesystem::path(file).replace_filename(picture));
        if (!texture)
            return;
        // Sets that share a picture share its cached texture. Listing it twice would draw their
        // tiles twice.
        if (std::ranges::count(map.tileSets, texture) == 0)
            map.tileSets.push_back(texture);
        const auto length = [&element](const char* name, int least) {
            return static_cast<float>(numberOf(element, name, least));
        };
        const Size tile{length("tilewidth", 1), length("tileheight", 1)};
        const float margin = length("margin", 0);
        const float spacing = length("spacing", 0);
        // Makes the next tile land at index firstgid. Gaps are filled with entries that have no
        // texture, among them index 0, the empty cell; tiles of an earlier set that reach past
        // firstgid are cut off.
        map.tiles.resize(numberOf(element, "firstgid", 1));
        // Numbers run along each row, and a tile that would cross the picture's edge gets none.
        // With width 70, margin 1, tiles of 16 and spacing 1, x takes 1, 18, 35 and 52.
        for (float y = margin; y + tile.height <= texture->getSize().height; y += tile.height + spacing)
            for (float x = margin; x + tile.width <= texture->getSize().width; x += tile.width + spacing)
                map.tiles.push_back({texture.get(), {x, y, tile.width, tile.height}});
    }

    void readLayer(const TiXmlElement& element) {
        const TiXmlElement* data = element.FirstChildElement("data");
        require(textOf(data, "encoding") == "base64" && textOf(data, "compression") == "zlib" && data->GetText(),
                "a layer is not base64 with zlib");
        const std::vector<Bytef> packed = decodeBase64(data->GetText());
        Layer layer{std::vector<std::uint32_t>(map.columns * map.rows)};
        std::vector<Bytef> bytes(4 * layer.cells.size());
        uLongf length = bytes.size();
        // Too much data makes uncompress() fail, and too little shows in the length.
        require(uncompress(bytes.data(), &length, packed.data(), packed.size()) == Z_OK && length == bytes.size(),
                "a layer is damaged");
        // Cells are stored with the lowest byte first, whatever the machine's order: 5, 0, 0, 128
        // is tile 5 flipped horizontally. The cells start at zero, as the |= needs.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            layer.cells[i / 4] |= std::uint32_t{bytes[i]} << 8 * (i % 4);
        // Stays 1 when the layer names no opacity.
        float opacity = 1;
        element.QueryFloatAttribute("opacity", &opacity);
        layer.opacity = static_cast<std::uint8_t>(within(255 * opacity, 255));
        map.layers.push_back(std::move(layer));
    }

    TileMap& map;
    const std::string& file;
};

TileMap::TileMap(const std::string& file) {
    try {
        Reader(*this, file).read();
        setSize({cellSize.width * static_cast<float>(columns), cellSize.height * static_cast<float>(rows)});
    } catch (const std::runtime_error& error) {
        // Drops layers read before the fault, so that a broken map draws nothing rather than a
        // part.
        layers.clear();
        reportBadAsset(file, error.what());
    }
}

void TileMap::draw(Canvas& canvas, const Transform& toScene) {
    // Grid y runs down and local y up: in a map of 10 rows, each 16 high, the top of row 3 lies at
    // 160 - 48 = 112.
    const Transform gridToScene =
        toScene * Transform{{cellSize.width, 0}, {0, -cellSize.height}, {0, getSize().height}};
    const Rect visible = boundsBefore(gridToScene, canvas.getClipArea());
    const int firstRow = within(visible.y, rows);
    // The 1 makes up for truncation: a lower edge at 7.2 ends the loop before row 8, so the partly
    // visible row 7 is still drawn.
    const int endRow = within(visible.bottom() + 1, rows);
    const int firstColumn = within(visible.x, columns);
    const int endColumn = within(visible.right() + 1, columns);

    const auto drawTiles = [&](const Layer& layer, Texture& tileSet) {
        for (int row = firstRow; row < endRow; ++row)
            for (int column = firstColumn; column < endColumn; ++column) {
                const std::uint32_t cell = layer.cells[row * columns + column];
                const std::uint32_t number = cell & numberBits;
                // Skips empty cells, numbers that no set defines and tiles of the other sets,
                // which have their own pass.
                if (number >= tiles.size() || tiles[number].tileSet != &tileSet)
                    continue;
                // Neighbours get their common edge from the same numbers, so rounding cannot open a seam.
                Transform toGrid = flipsOf(cell);
                toGrid.origin = toGrid.origin + Vec2{static_cast<float>(column), static_cast<float>(row)};
                const Canvas::Quad corners{
                    gridToScene.apply(toGrid.apply({0, 0})), gridToScene.apply(toGrid.apply({1, 0})),
                    gridToScene.apply(toGrid.apply({1, 1})), gridToScene.apply(toGrid.apply({0, 1}))};
                canvas.drawTexture(tileSet, tiles[number].source, corners, getTint(), layer.opacity, smooth);
            }
    };
    // One set after the other: every change of texture costs a call to the driver.
    for (const Layer& layer : layers)
        for (const auto& tileSet : tileSets)
            drawTiles(layer, *tileSet);
}

} // namespace engine
