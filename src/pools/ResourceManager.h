#pragma once

#include "util/Singleton.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class TiXmlDocument;

/// Texts in the device's language, numeric settings and weighted tables, read once at launch.
/// An absent key gives an empty text or list, or 0.
class ResourceManager : public Singleton<ResourceManager> {
public:
    ResourceManager();
    ~ResourceManager();

    std::string getString(const std::string& key) const;
    std::vector<std::string> getStringArray(const std::string& key) const;
    int getInteger(const std::string& key) const;
    float getFloat(const std::string& key) const;
    /// The text of a setting; "0" when there is none.
    std::string getNumberString(const std::string& key) const;
    std::vector<int> getIntegerArray(const std::string& key) const;
    /// A weighted draw from the range of a table that holds the value: "1" without such a range, "0" without weights.
    std::string getValueOfBasedOn(const std::string& group, const std::string& rangeTag, int value) const;

    /// Null when the asset cannot be read.
    static std::unique_ptr<TiXmlDocument> getTinyXML(const std::string& file);
    /// "us" for every language without texts of its own.
    static std::string getLocale();

private:
    template <class T>
    using Index = std::unordered_map<std::string, T>;

    void indexTexts(const TiXmlDocument* document);
    void indexSettings(const TiXmlDocument* document);

    Index<std::string> texts;
    Index<std::vector<std::string>> textLists;
    Index<std::string> numbers;
    Index<std::vector<int>> integerLists;
    std::unique_ptr<TiXmlDocument> generalSettings;
};
