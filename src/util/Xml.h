#pragma once

#include <tinyxml.h>

#include <string>
#include <vector>

/// Walking TinyXML documents. Every function takes null for a node without children.
namespace xml {

const TiXmlElement* root(const TiXmlDocument* document);
const TiXmlElement* child(const TiXmlElement* parent, const std::string& tag);
std::vector<const TiXmlElement*> children(const TiXmlElement* parent);
std::vector<const TiXmlElement*> children(const TiXmlElement* parent, const std::string& tag);
/// The catalogues of types answer an id that they lack with their first entry.
const TiXmlElement* childOrFirst(const TiXmlElement* parent, const std::string& tag);

/// The value of the child of that name: empty, or the fallback, when there is no such child.
std::string readText(const TiXmlElement* parent, const char* key);
int readInt(const TiXmlElement* parent, const char* key, int fallback = 0);

} // namespace xml
