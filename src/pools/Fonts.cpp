/*
 * Loads the table of languages that font files lack, then chooses the six fonts through getFont,
 * which reads that table and so must come second.
 */
#include "pools/Fonts.h"

#include "pools/ResourceManager.h"
#include "util/Xml.h"

namespace pools {

Fonts::Fonts() : Singleton(this) {
    init();
}

// Defined here because the unique_ptr needs the complete TiXmlDocument to delete it.
Fonts::~Fonts() = default;

void Fonts::init() {
    languageSupport = ResourceManager::getTinyXML("fontLanguageSupport.xml");
    normal = {getFont(normalFile), 13};
    bold = {getFont(boldFile), 13};
    message = {getFont(handLetteredFile), 24};
    title = {getFont(boldFile), 14};
    button = {getFont(boldFile), 12};
    menu = {getFont(handLetteredFile), 32};
}

std::string Fonts::getFont(const std::string& wanted) const {
    const std::string locale = ResourceManager::getLocale();
    // One entry for the current language is enough to give up the wanted file.
    for (const TiXmlElement* gap : xml::children(xml::child(xml::root(languageSupport.get()), wanted), "unsupport"))
        if (const char* language = gap->Attribute("lang"); language && language == locale)
            return defaultFont(locale);
    return wanted;
}

std::string Fonts::defaultFont(const std::string& locale) const {
    const TiXmlElement* entry = xml::child(xml::child(xml::root(languageSupport.get()), "defaultFonts"), locale);
    // A locale without an entry, or with an empty one, gets the normal font.
    return entry && entry->GetText() ? entry->GetText() : normalFile;
}

} // namespace pools
