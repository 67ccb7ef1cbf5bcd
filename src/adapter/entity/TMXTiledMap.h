#pragma once

#include "engine/TileMap.h"

/// Holds the node of a tile map, for a Scene to carry.
struct TMXTiledMap {
    explicit TMXTiledMap(const std::string& file) : node(std::make_shared<engine::TileMap>(file)) {}

    std::shared_ptr<engine::TileMap> node;
};
