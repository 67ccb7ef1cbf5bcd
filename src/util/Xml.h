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

} // namespace xml
