#pragma once

#include "adapter/entity/TextureRegion.h"
#include "util/Point.h"
#include "util/Singleton.h"

#include <memory>

class TiXmlDocument;
class TiXmlElement;

namespace structures {
class Building;
class Panel;
class Plant;
class Road;
} // namespace structures

namespace factories {

/// The catalogue of houses, buildings, plants and the road. An id that it lacks gets the values of its first type.
class PanelFactory : public Singleton<PanelFactory> {
public:
    PanelFactory();
    ~PanelFactory();

    /// A piece of the kind that the id calls for; an unknown id gives a plant.
    Shared<structures::Panel> createBuilding(const util::Point& position, const std::string& typeId) const;
    Shared<structures::Panel> createBuilding(const std::string& typeId) const { return createBuilding({}, typeId); }
    static Shared<structures::Panel> createDeletePanel(int x, int y);
    /// Bare ground that cannot be built on yet.
    static Shared<structures::Panel> createDummyPanel(float x, float y);

    Shared<TiledTextureRegion> getTexture(const std::string& typeId) const;
    /// Two tiles: unlocked and locked.
    Shared<TiledTextureRegion> getIconTexture(const std::string& typeId) const;
    /// The part of a picture of that size that answers taps.
    engine::Rect getSelectionRect(const std::string& typeId, float width, float height) const;

    void setAttributes(structures::Building* building, const std::string& typeId) const;
    void setPlantAttributes(structures::Plant* plant, const std::string& typeId) const;
    void setRoadAttributes(structures::Road* road) const;

private:
    const TiXmlElement* findType(const std::string& typeId) const;

    std::unique_ptr<TiXmlDocument> catalogue;
};

} // namespace factories
