#pragma once

#include "adapter/Font.h"
#include "util/Singleton.h"

#include <memory>

class TiXmlDocument;

namespace pools {

/// The six fonts of the game, each replaced by another file where it cannot show the device's language.
class Fonts : public Singleton<Fonts> {
public:
    static constexpr const char* normalFile = "Roboto-Condensed.ttf";
    static constexpr const char* boldFile = "Roboto-BoldCondensed.ttf";
    static constexpr const char* handLetteredFile = "ZavevudevaDavezud.ttf";

    Fonts();
    ~Fonts();

    /// The file to use in place of the wanted one.
    std::string getFont(const std::string& wanted) const;
    std::string defaultFont(const std::string& locale) const;

    const Font& getNormalFont() const { return normal; }
    const Font& getBoldFont() const { return bold; }
    const Font& getMessageFont() const { return message; }
    const Font& getTitleFont() const { return title; }
    const Font& getButtonFont() const { return button; }
    const Font& getMenuFont() const { return menu; }
    const std::string& getNormalFontFile() const { return normal.file; }
    const std::string& getBoldFontFile() const { return bold.file; }
    const std::string& getMessageFontFile() const { return message.file; }
    const std::string& getTitleFontFile() const { return title.file; }
    const std::string& getButtonFontFile() const { return button.file; }
    const std::string& getMenuFontFile() const { return menu.file; }

private:
    void init();

    std::unique_ptr<TiXmlDocument> languageSupport;
    Font normal;
    Font bold;
    Font message;
    Font title;
    Font button;
    Font menu;
};

} // namespace pools
