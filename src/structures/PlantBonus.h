#pragma once

#include "adapter/entity/Sprite.h"

namespace structures {

/// The small picture that flies from a plant to a building whose value it has raised, and then removes itself.
class PlantBonus : public Sprite {
public:
    PlantBonus(const Sprite& plant, const Sprite& building);
};

} // namespace structures
