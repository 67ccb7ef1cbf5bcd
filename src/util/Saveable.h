#pragma once

#include "util/Shared.h"

#include <string>

class TiXmlElement;

namespace util {
class GridIndex;
}

/// Base of whatever is written to XML, and home of the typed values that all our documents are made of:
/// one value is one child element, named by its key, with a "type" attribute and the value as its text.
class Saveable {
public:
    explicit Saveable(std::string className) : className(std::move(className)) {}
    virtual ~Saveable() = default;

    virtual void insertXMLValues(TiXmlElement* element) const;
    /// A new element, for the caller to link into a document.
    TiXmlElement* toXML() const { return toXML(className); }
    TiXmlElement* toXML(const std::string& name) const;
    /// Empty for an unknown or missing "type".
    static Shared<Saveable> createFromXMLPtr(const TiXmlElement* element);

    static void addXMLEntry(TiXmlElement* parent, const std::string& key, const std::string& type,
                            const std::string& text);
    static void addXMLVariable(TiXmlElement* parent, const std::string& key, const std::string& value);
    static void addXMLVariable(TiXmlElement* parent, const std::string& key, const char* value);
    static void addXMLVariable(TiXmlElement* parent, const std::string& key, int value);
    static void addXMLVariable(TiXmlElement* parent, const std::string& key, long value);
    static void addXMLVariable(TiXmlElement* parent, const std::string& key, bool value);
    static void addXMLVariable(TiXmlElement* parent, const std::string& key, float value);
    static void addXMLVariable(TiXmlElement* parent, const std::string& key, const Saveable& object);

    /// Every reader takes a null parent as one without children.
    static bool hasXMLVariable(const TiXmlElement* parent, const std::string& key);
    static const char* getValue(const TiXmlElement* element);
    static std::string getValueStr(const TiXmlElement* element) { return getValue(element); }
    /// For int, long, float, bool and std::string: getXMLVariable<int>(element, "price").
    template <class T>
    static T getXMLVariable(const TiXmlElement* parent, const std::string& key, const T& fallback = T());
    /// (0, 0) when absent.
    static util::GridIndex getXMLGridIndex(const TiXmlElement* parent, const std::string& key);

private:
    std::string className;
};
