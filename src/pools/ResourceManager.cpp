/*
 * Reads the XML assets at construction and turns them into hash maps, from which the plain getters
 * answer without touching the documents again. Texts come from the locale's document and then the
 * default one, numbers from integer.xml and then settings.xml. Each insert leaves an existing key
 * alone, so the order of indexing is the order of priority. The settings document also stays in
 * memory, because getValueOfBasedOn walks its range tables on each call and draws from the weights
 * it finds there.
 */
#include "pools/ResourceManager.h"

#include "engine/Files.h"
#include "engine/Platform.h"
#include "util/Utils.h"
#include "util/Xml.h"

#include <algorithm>
#include <optional>

namespace {

constexpr const char* translatedLanguages[] = {"zh", "fr", "it", "de", "es", "ru", "tr", "pt", "ko", "ja"};

// GetText is null for an element without text, and a std::string must not be built from a null
// pointer.
std::string textOf(const TiXmlElement* element) {
    return element->GetText() ? element->GetText() : "";
}

// The assets write a line break as a backslash followed by an n; these two characters become a
// space and a real line break.
std::string replaceSpecialCharacters(const std::string& text) {
    return replaceAll(text, "\\n", " \n");
}

/// The first text of each name among the root's children of one tag.
auto readValues(const TiXmlDocument* document, const std::string& tag) {
    std::unordered_map<std::string, std::string> values;
    for (const TiXmlElement* element : xml::children(xml::root(document), tag))
        if (const char* name = element->Attribute("name"))
            values.try_emplace(name, textOf(element));
    return values;
}

/// Lists of one name are joined; a list without entries is left out.
template <class T>
auto readLists(const TiXmlDocument* document, const std::string& tag, T (*convert)(const std::string&)) {
    std::unordered_map<std::string, std::vector<T>> lists;
    for (const TiXmlElement* list : xml::children(xml::root(document), tag))
        for (const TiXmlElement* entry : xml::children(list))
            if (list->Attribute("name") && entry->GetText())
                lists[list->Attribute("name")].push_back(convert(entry->GetText()));
    return lists;
}

// Returns a copy, so a temporary fallback such as the default one may end with the call.
template <class T>
T lookUp(const std::unordered_map<std::string, T>& index, const std::string& key, const T& fallback = {}) {
    const auto found = index.find(key);
    return found == index.end() ? fallback : found->second;
}

// Empty both for a missing attribute and for one that is not an integer. A caller that must tell
// the two apart has to look at the attribute itself.
std::optional<int> integerAttribute(const TiXmlElement* element, const char* name) {
    int value = 0;
    return element->QueryIntAttribute(name, &value) == TIXML_SUCCESS ? std::optional(value) : std::nullopt;
}

const TiXmlElement* getAttributesForValueInRange(const TiXmlElement* group, const std::string& rangeTag, int value) {
    for (const TiXmlElement* range = xml::child(group, rangeTag); range; range = range->NextSiblingElement()) {
        const std::optional<int> from = integerAttribute(range, "from");
        const std::optional<int> to = integerAttribute(range, "to");
        // The lower bound belongs to the range and the upper one does not: from 5 to 10 holds 5 up
        // to 9, and 10 falls to the next range. Without a "to" the range is open upwards, but a
        // "to" that is not an integer makes it match nothing.
        if (from && *from <= value && (to ? value < *to : !range->Attribute("to")))
            return range;
    }
    return nullptr;
}

std::string getValueForProbability(const TiXmlElement* range) {
    engine::log("================= Probability check ================================");
    std::vector<std::pair<int, std::string>> entries;
    long long total = 0;
    for (const TiXmlElement* entry = xml::child(range, "probability"); entry; entry = entry->NextSiblingElement())
        if (const std::optional<int> weight = integerAttribute(entry, "value")) {
            entries.emplace_back(*weight, textOf(entry));
            total += *weight;
            engine::log("Probability %d for valur %s", *weight, entries.back().second.c_str());
        }

    // The draw is reduced by one weight after the other, and the entry that takes it below zero
    // wins. With weights 50, 30 and 20 a draw of 65 leaves 15 after the first and -15 after the
    // second, so the second is chosen. An entry of weight 0 cannot win, as it leaves the draw
    // unchanged.
    long long draw = randomBelow(std::abs(total));
    engine::log("Random number %d", static_cast<int>(draw));
    int index = 0;
    for (const auto& [weight, text] : entries) {
        draw -= weight;
        if (draw < 0) {
            engine::log("Chosen value %d with probabiliy %d and valoue %s", index, weight, text.c_str());
            return text;
        }
        ++index;
    }
    return "0";
}

} // namespace

ResourceManager::ResourceManager() : Singleton(this), generalSettings(getTinyXML("settings.xml")) {
    // Of two documents that have a key, the one indexed first answers.
    indexTexts(getTinyXML("strings-" + getLocale() + ".xml").get());
    indexTexts(getTinyXML("strings-default.xml").get());
    indexSettings(getTinyXML("integer.xml").get());
    indexSettings(generalSettings.get());
}

// Defined here because the header only declares TiXmlDocument, and unique_ptr needs the complete
// type to delete it.
ResourceManager::~ResourceManager() = default;

void ResourceManager::indexTexts(const TiXmlDocument* document) {
    // Empty texts are not stored, so a translation left blank does not hide the text of the
    // default document.
    for (const auto& [key, text] : readValues(document, "string"))
        if (!text.empty())
            texts.try_emplace(key, replaceSpecialCharacters(text));
    // merge takes over only the keys that are not there yet, so a translated list replaces the
    // default one as a whole and the two are not joined.
    textLists.merge(readLists(document, "string-array", replaceSpecialCharacters));
}

void ResourceManager::indexSettings(const TiXmlDocument* document) {
    numbers.merge(readValues(document, "item"));
    integerLists.merge(readLists(document, "integer-array", parseInt));
}

std::string ResourceManager::getString(const std::string& key) const {
    return lookUp(texts, key);
}

std::vector<std::string> ResourceManager::getStringArray(const std::string& key) const {
    return lookUp(textLists, key);
}

std::string ResourceManager::getNumberString(const std::string& key) const {
    // The type is spelled out because the literal "0" would otherwise make the deduction of T
    // ambiguous.
    return lookUp<std::string>(numbers, key, "0");
}

int ResourceManager::getInteger(const std::string& key) const {
    return parseInt(getNumberString(key));
}

float ResourceManager::getFloat(const std::string& key) const {
    return parseFloat(getNumberString(key));
}

std::vector<int> ResourceManager::getIntegerArray(const std::string& key) const {
    return lookUp(integerLists, key);
}

std::string ResourceManager::getValueOfBasedOn(const std::string& group, const std::string& rangeTag, int value) const {
    const TiXmlElement* table = xml::child(xml::root(generalSettings.get()), group);
    const TiXmlElement* range = getAttributesForValueInRange(table, rangeTag, value);
    return range ? getValueForProbability(range) : "1";
}

std::unique_ptr<TiXmlDocument> ResourceManager::getTinyXML(const std::string& file) {
    const std::optional<std::string> text = engine::files::readAsset(file);
    // An empty asset is treated like an unreadable one.
    if (!text || text->empty())
        return nullptr;
    auto document = std::make_unique<TiXmlDocument>();
    document->Parse(text->c_str());
    return document;
}

std::string ResourceManager::getLocale() {
    const std::string& language = engine::platform().language;
    // The result becomes part of a file name: "fr" leads to strings-fr.xml, while "en", which is
    // not in the list, leads to strings-us.xml.
    return std::ranges::count(translatedLanguages, language) > 0 ? language : "us";
}
