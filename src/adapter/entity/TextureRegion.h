#pragma once

#include "util/CRefCounted.h"
#include "util/Shared.h"

#include <string>

/// Names a picture; nothing is loaded until a sprite shows it.
class TextureRegion : public CRefCounted {
public:
    explicit TextureRegion(std::string file) : file(std::move(file)) {}

    const std::string& getFile() const { return file; }

private:
    std::string file;
};

/// Names a sheet of equal tiles.
class TiledTextureRegion : public TextureRegion {
public:
    TiledTextureRegion(std::string file, int columns, int rows)
        : TextureRegion(std::move(file)), columns(columns), rows(rows) {}

    int getColumns() const { return columns; }
    int getRows() const { return rows; }
    Shared<TiledTextureRegion> deepCopy() const { return make<TiledTextureRegion>(*this); }

private:
    int columns = 1;
    int rows = 1;
};

/// An empty handle: the engine keeps one texture for each file.
class BitmapTextureAtlas : public CRefCounted {
public:
    void load() {}
};

class BitmapTextureAtlasTextureRegionFactory {
public:
    static Shared<TextureRegion> createFromAsset(const Shared<BitmapTextureAtlas>& /*atlas*/, const std::string& file) {
        return make<TextureRegion>(file);
    }

    static Shared<TiledTextureRegion> createTiledFromAsset(const Shared<BitmapTextureAtlas>& /*atlas*/,
                                                           const std::string& file, int columns, int rows) {
        return make<TiledTextureRegion>(file, columns, rows);
    }

    static Shared<TiledTextureRegion> createTiledFromAsset(const Shared<BitmapTextureAtlas>& atlas,
                                                           const std::string& file, int /*x*/, int /*y*/, int columns,
                                                           int rows) {
        return createTiledFromAsset(atlas, file, columns, rows);
    }
};

/// The short way to name a picture or a sheet: make<Sprite>(0, 0, picture("gold.png")).
inline Shared<TiledTextureRegion> picture(const std::string& file, int columns = 1, int rows = 1) {
    return BitmapTextureAtlasTextureRegionFactory::createTiledFromAsset({}, file, columns, rows);
}
