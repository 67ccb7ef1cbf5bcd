#pragma once

#include "adapter/entity/TextureRegion.h"
#include "util/Singleton.h"

#include <memory>

class TiXmlDocument;
class TiXmlElement;

namespace creatures {
class Pirate;
}

namespace factories {

/// The catalogue of pirate types: looks, names and starting values. An id that it lacks gets the first type.
class PirateFactory : public Singleton<PirateFactory> {
public:
    PirateFactory();
    ~PirateFactory();

    std::string getName(const std::string& id) const;
    Shared<TiledTextureRegion> getTexture(const std::string& id) const;
    Shared<TiledTextureRegion> getHeadTexture(const std::string& id) const;
    void setAttributes(creatures::Pirate* pirate, const std::string& id) const;

private:
    template <class T>
    T read(const std::string& id, const char* key) const;

    std::unique_ptr<TiXmlDocument> catalogue;
};

} // namespace factories
