/*
 * Walks TinyXML trees by passing null along, so lookups can be nested without checks in between: a
 * missing document or tag gives null, and the children of null are an empty list. The elements
 * belong to their document and must not be used after it is gone. Reading values is left to
 * Saveable.
 */
#include "util/Xml.h"

#include "util/Saveable.h"

namespace xml {

const TiXmlElement* root(const TiXmlDocument* document) {
    return document ? document->RootElement() : nullptr;
}

const TiXmlElement* child(const TiXmlElement* parent, const std::string& tag) {
    return parent ? parent->FirstChildElement(tag) : nullptr;
}

std::vector<const TiXmlElement*> children(const TiXmlElement* parent) {
    std::vector<const TiXmlElement*> found;
    for (auto* element = parent ? parent->FirstChildElement() : nullptr; element;
         element = element->NextSiblingElement())
        found.push_back(element);
    return found;
}

std::vector<const TiXmlElement*> children(const TiXmlElement* parent, const std::string& tag) {
    std::vector<const TiXmlElement*> found = children(parent);
    std::erase_if(found, [&tag](const TiXmlElement* element) { return element->ValueStr() != tag; });
    return found;
}

const TiXmlElement* childOrFirst(const TiXmlElement* parent, const std::string& tag) {
    const TiXmlElement* found = child(parent, tag);
    // Null only if the parent is null or has no child elements at all.
    return found || !parent ? found : parent->FirstChildElement();
}

std::string readText(const TiXmlElement* parent, const char* key) {
    return Saveable::getXMLVariable<std::string>(parent, key);
}

int readInt(const TiXmlElement* parent, const char* key, int fallback) {
    return Saveable::getXMLVariable(parent, key, fallback);
}

} // namespace xml
