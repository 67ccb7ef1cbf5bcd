/*
 * Writes objects as XML elements and reads single values back. toXML() creates an element that
 * carries the class name as its type and lets the virtual insertXMLValues() fill it through the
 * addXMLVariable() overloads. Reading goes by the key and the requested C++ type; the type
 * attribute is not consulted. An object can hold others, since one overload calls toXML() again
 * for a nested object.
 */
#include "util/Saveable.h"

#include "util/GridIndex.h"
#include "util/Utils.h"
#include "util/Xml.h"

#include <iostream>

namespace {

TiXmlElement* newTypedElement(const std::string& name, const std::string& type) {
    auto* element = new TiXmlElement(name);
    element->SetAttribute("type", type);
    return element;
}

} // namespace

// A class that does not override this still saves, but its element holds nothing except the type.
void Saveable::insertXMLValues(TiXmlElement* /*element*/) const {
    std::cerr << "ERROR: Saveable.h, override me please\n";
}

// The caller has to take over the new element, as addXMLVariable() does by linking it to a parent,
// which then owns it.
TiXmlElement* Saveable::toXML(const std::string& name) const {
    TiXmlElement* element = newTypedElement(name, className);
    insertXMLValues(element);
    return element;
}

void Saveable::addXMLEntry(TiXmlElement* parent, const std::string& key, const std::string& type,
                           const std::string& text) {
    TiXmlNode* element = parent->LinkEndChild(newTypedElement(key, type));
    // An empty value is an element without text, which prints in the short form, "<name type="string" />".
    if (!text.empty())
        element->LinkEndChild(new TiXmlText(text));
}

void Saveable::addXMLVariable(TiXmlElement* parent, const std::string& key, const std::string& value) {
    addXMLEntry(parent, key, "string", value);
}

// Without this overload a string literal would go to the bool one, because C++ prefers that
// built-in conversion to making a std::string.
void Saveable::addXMLVariable(TiXmlElement* parent, const std::string& key, const char* value) {
    addXMLEntry(parent, key, "string", value);
}

void Saveable::addXMLVariable(TiXmlElement* parent, const std::string& key, int value) {
    addXMLEntry(parent, key, "int", toString(value));
}

// Uses the same type name as int, which does no harm to reading, as getXMLVariable<long>() parses
// the text as a long.
void Saveable::addXMLVariable(TiXmlElement* parent, const std::string& key, long value) {
    addXMLEntry(parent, key, "int", toString(value));
}

void Saveable::addXMLVariable(TiXmlElement* parent, const std::string& key, bool value) {
    addXMLEntry(parent, key, "bool", value ? "true" : "false");
}

void Saveable::addXMLVariable(TiXmlElement* parent, const std::string& key, float value) {
    addXMLEntry(parent, key, "float", toFloatString(value));
}

// A GridIndex of row 3, column 5 becomes a child of type GridIndex that has its own children a,
// with 3, and b, with 5.
void Saveable::addXMLVariable(TiXmlElement* parent, const std::string& key, const Saveable& object) {
    parent->LinkEndChild(object.toXML(key));
}

bool Saveable::hasXMLVariable(const TiXmlElement* parent, const std::string& key) {
    return xml::child(parent, key) != nullptr;
}

// An element without text gives an empty string, so an empty value that was saved comes back
// empty.
const char* Saveable::getValue(const TiXmlElement* element) {
    return element && element->FirstChild() ? element->FirstChild()->Value() : "";
}

// The fallback serves only when the entry is missing. One that is present but empty is still
// converted: a string is then empty and a bool false, as is a bool with any text other than
// "true".
template <class T>
T Saveable::getXMLVariable(const TiXmlElement* parent, const std::string& key, const T& fallback) {
    const TiXmlElement* element = xml::child(parent, key);
    if (!element)
        return fallback;
    std::string text = getValue(element);
    if constexpr (std::is_same_v<T, int>)
        return parseInt(text);
    else if constexpr (std::is_same_v<T, long>)
        return parseLong(text);
    else if constexpr (std::is_same_v<T, float>)
        return parseFloat(text);
    else if constexpr (std::is_same_v<T, bool>)
        return text == "true";
    else
        return text;
}

// The template's body is in this file, so other files can link only against the types listed here.
// A further type needs both a branch above and a line here.
template int Saveable::getXMLVariable(const TiXmlElement*, const std::string&, const int&);
template long Saveable::getXMLVariable(const TiXmlElement*, const std::string&, const long&);
template float Saveable::getXMLVariable(const TiXmlElement*, const std::string&, const float&);
template bool Saveable::getXMLVariable(const TiXmlElement*, const std::string&, const bool&);
template std::string Saveable::getXMLVariable(const TiXmlElement*, const std::string&, const std::string&);

// The counterpart of saving a nested GridIndex: the child itself is handed on, and the constructor
// reads a and b from it.
util::GridIndex Saveable::getXMLGridIndex(const TiXmlElement* parent, const std::string& key) {
    return util::GridIndex(xml::child(parent, key));
}
