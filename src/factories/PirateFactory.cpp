/*
 * Looks up pirate types in pirateTypes.xml and hands out their pictures, names and starting
 * values. The public methods go through read, which searches for the entry again for each value,
 * so nothing is remembered between calls.
 */
#include "factories/PirateFactory.h"

#include "app/Shortcuts.h"
#include "creatures/Pirate.h"
#include "util/Xml.h"

namespace factories {
namespace {

/// Tiles along each side of a pirate's sheet, and in the one row of its head's.
constexpr int sheetSide = 16;
constexpr int headFrames = 4;

} // namespace

PirateFactory::PirateFactory() : Singleton(this), catalogue(ResourceManager::getTinyXML("pirateTypes.xml")) {}

PirateFactory::~PirateFactory() = default;

// The template can stay in this source file because it is private and used only here. T decides
// how the text of the XML is converted.
template <class T>
T PirateFactory::read(const std::string& id, const char* key) const {
    return Saveable::getXMLVariable<T>(xml::childOrFirst(xml::root(catalogue.get()), id), key);
}

std::string PirateFactory::getName(const std::string& id) const {
    return localized(read<std::string>(id, "name"));
}

Shared<TiledTextureRegion> PirateFactory::getTexture(const std::string& id) const {
    return picture(read<std::string>(id, "filename"), sheetSide, sheetSide);
}

Shared<TiledTextureRegion> PirateFactory::getHeadTexture(const std::string& id) const {
    return picture(read<std::string>(id, "iconFilename"), headFrames, 1);
}

void PirateFactory::setAttributes(creatures::Pirate* pirate, const std::string& id) const {
    pirate->setStamina(read<int>(id, "stamina"));
    // A pirate starts with full health, so its stamina has to be set before it is read back here.
    pirate->setHealth(pirate->getStamina());
    pirate->setPower(read<int>(id, "power"));
    pirate->setDexterity(read<int>(id, "dexterity"));
    pirate->setLuck(read<int>(id, "luck"));
    pirate->setSailing(read<int>(id, "sailing"));
    pirate->setXp(read<int>(id, "xp"));
    pirate->male = read<bool>(id, "male");
    pirate->setName(getName(id));
}

} // namespace factories
