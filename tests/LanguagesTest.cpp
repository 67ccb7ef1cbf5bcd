/*
 * Checks every translation twice over: as data, against the default texts, and on the screen of a
 * running game. The files are read into maps from key to entries, which are compared for missing
 * keys, list lengths and placeholders, then for blanks, joined names and glyphs. Only after that
 * is a game started, since the page check opens each story text in a real message window. The
 * whole runs once for each language.
 */
#include "app/Shortcuts.h"
#include "engine/LineBreaks.h"
#include "engine/Typeface.h"
#include "engine/Utf8.h"
#include "hud/MainHUD.h"
#include "hud/controls/MessageWindow.h"
#include "pools/ResourceManager.h"
#include "support/GameTest.h"
#include "util/Xml.h"

#include <map>
#include <regex>
#include <set>

namespace {

using hud::controls::MessageWindow;

/// A text has one entry, a list several.
using Texts = std::map<std::string, std::vector<std::string>>;

// Only its right edge is used; downwards the button of the window sets the limit.
constexpr engine::Rect storyPanel{90, 40, 300, 240};

Texts readTexts(const std::string& code) {
    const auto document = ResourceManager::getTinyXML("strings-" + code + ".xml");
    Texts texts;
    for (const TiXmlElement* element : xml::children(xml::root(document.get()))) {
        // A second element of the same name is reported, and its entries join those of the first.
        const auto [text, isNew] = texts.try_emplace(element->Attribute("name"));
        EXPECT_TRUE(isNew) << text->first << " is there twice";
        // A "string" is its own single entry, a list gives its children. Entries without text are
        // left out, so a blank one in a translated list shows up as a difference in length.
        for (const TiXmlElement* entry :
             element->ValueStr() == "string" ? std::vector{element} : xml::children(element))
            if (entry->GetText())
                text->second.emplace_back(entry->GetText());
    }
    return texts;
}

bool isFileName(const Texts::value_type& text) {
    return std::ranges::any_of(
        text.second, [](const std::string& entry) { return entry.ends_with(".png") || entry.ends_with(".ogg"); });
}

bool isStory(const std::string& key) {
    static const std::regex story(R"(welcomeDialog|firstShipDialog|firstBattleOver|money-boost-message|seagulls10|)"
                                  R"(introBuilding\w+|pirate\d+_message\d|questPretext\d+)");
    // The whole key has to match: "pirate1_message2" is a story text, "pirate1_message" is not.
    return std::regex_match(key, story);
}

/// Each language breaks its pages where it likes.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    // A bare % counts as well, so "%d of 50%" gives "%d" and "%". As a multiset, the result
    // ignores the order, which a translation may change, but not how often each one occurs.
    static const std::regex placeholder("%[A-Za-z_]*");
    const std::string unpaged = replaceAll(text, "%pagebreak", " ");
    return {std::sregex_token_iterator(unpaged.begin(), unpaged.end(), placeholder), {}};
}

/// Chinese and Japanese characters, and their punctuation: a line may break between any two.
bool isWrittenWithoutBlanks(char32_t character) {
    return (character >= 0x3000 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool holdsWrittenWithoutBlanks(const std::string& text) {
    return std::ranges::any_of(engine::utf8::decode(text), isWrittenWithoutBlanks);
}

bool isName(const std::string& key) {
    static const std::regex name(R"(malePirates|femalePirates|islandNames|pirate\d+Name|ship\d+Name)");
    return std::regex_match(key, name);
}

// Moves on by one character after each find, so overlapping places count too: "aa" is twice in
// "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t found = text.find(part); found != std::string::npos; found = text.find(part, found + 1))
        ++count;
    return count;
}

/// A blank between two such characters would be a gap on the screen, and names must be joined wherever they are
/// written, since nothing else keeps a line from cutting them.
void expectBlanksAndJoinersWhereTheyBelong(const Texts& texts) {
    for (const auto& [key, entries] : texts)
        for (const std::string& entry : entries) {
            const std::u32string characters = engine::utf8::decode(entry);
            // Runs over the characters that have a neighbour on both sides. Written as i + 1 <
            // size, since size - 1 would wrap around for an empty text.
            for (std::size_t i = 1; i + 1 < characters.size(); ++i)
                EXPECT_FALSE(characters[i] == ' ' && isWrittenWithoutBlanks(characters[i - 1]) &&
                             isWrittenWithoutBlanks(characters[i + 1]))
                    << key << ": " << entry;
        }
    for (const auto& [nameKey, names] : texts)
        for (const std::string& name : names)
            if (isName(nameKey) && holdsWrittenWithoutBlanks(name)) {
                // The joiners inside the name must leave no place to break it.
                EXPECT_EQ(engine::splitIntoWords(name).size(), 1u) << nameKey << ": " << name;
                const std::string plain = engine::withoutInvisibleMarks(name);
                // Counts the name with its joiners, then without them in a text stripped in the
                // same way. If a text has it twice but joined only once, 1 stands against 2 and
                // the test fails.
                for (const auto& [key, entries] : texts)
                    for (const std::string& entry : entries)
                        EXPECT_EQ(countOf(entry, name), countOf(engine::withoutInvisibleMarks(entry), plain))
                            << plain << " is not joined in " << key << ": " << entry;
            }
}

class LanguagesTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp.
    LanguagesTest() { options.language = GetParam(); }

    static void expectComplete(const Texts& english, const Texts& translated) {
        // The American file holds only what is spelt differently.
        if (GetParam() != "en") {
            for (const auto& [key, entries] : english)
                EXPECT_TRUE(translated.contains(key)) << key << " is missing";
        }
        for (const auto& [key, entries] : translated) {
            // The assertions here and below leave the function, because at() would throw for an
            // unknown key and a longer list would be read past the end of the English one.
            ASSERT_TRUE(english.contains(key)) << key << " is not a text to translate";
            ASSERT_EQ(entries.size(), english.at(key).size()) << key;
            for (std::size_t i = 0; i < entries.size(); ++i)
                EXPECT_EQ(placeholdersOf(entries[i]), placeholdersOf(english.at(key)[i])) << key << ": " << entries[i];
        }
    }

    /// Names turn up in every font, so every font has to draw every text.
    static void expectGlyphs(const Texts& texts) {
        // Each character is looked up once per font, and a failure names the first key that uses
        // it.
        std::map<char32_t, std::string> firstUses;
        for (const auto& [key, entries] : texts)
            for (const std::string& entry : entries)
                for (const char32_t character : engine::utf8::decode(engine::withoutInvisibleMarks(entry)))
                    firstUses.try_emplace(character, key);
        // The set drops a font file that serves more than one purpose.
        for (const std::string& font : std::set{normalFont(), boldFont(), fonts().getMessageFontFile()})
            for (const auto& [character, key] : firstUses)
                EXPECT_TRUE(engine::Typeface::get(font, 12)->hasGlyph(character))
                    << font << " lacks U+" << std::hex << unsigned{character} << " of " << key;
    }

    void expectPagesFit(const std::string& key) {
        // Puts one long name in place of every placeholder. "%pagebreak" is spared, because
        // getPages needs it to divide the text.
        static const std::regex placeholder("%(?!pagebreak)[A-Za-z_]+");
        const std::string text = std::regex_replace(localized(key), placeholder, "Captain Clementine");
        const auto window = mainHud().add<MessageWindow>("", text, nullptr, false, [] {});
        window->show();
        // The window and this loop go through the same pages of the same text. On each page the
        // first skipForward must come before the search, which looks for the complete words, and
        // the second one leads on to the next page.
        for (const MessageWindow::Words& page : MessageWindow::getPages(text)) {
            window->play();
            window->skipForward();
            std::string words;
            for (const std::string& word : page)
                words += word;
            const auto label = game().findText(words);
            auto button = game().findPicture("Next_button.png");
            // A page without a "next" button has to show "ok" instead.
            if (!button)
                button = game().findPicture("ok_button.png");
            ASSERT_TRUE(label && button) << key << ": " << words;
            EXPECT_LE(label->box.right(), storyPanel.right()) << key << ": " << words;
            EXPECT_LE(label->box.bottom(), button->box.y) << key << ": " << words;
            window->skipForward();
        }
        // Takes the window away, so that the searches for the next text do not find this one.
        mainHud().detachChild(window);
    }
};

TEST_P(LanguagesTest, IsCompleteAndCanBeShown) {
    Texts english = readTexts("default");
    // File names are not translated. With them gone from the English side, a translation that
    // holds one fails as "not a text to translate".
    std::erase_if(english, isFileName);
    Texts translated = readTexts(ResourceManager::getLocale());
    expectComplete(english, translated);
    expectBlanksAndJoinersWhereTheyBelong(translated);

    // Keeps the translated texts and adds only the keys they lack. For "en", whose file is
    // partial, this brings in the default texts that are shown in its place.
    translated.insert(english.begin(), english.end());
    expectGlyphs(translated);

    startNewGame();
    for (const auto& [key, entries] : english)
        if (isStory(key))
            expectPagesFit(key);
}

// The language code becomes the end of the test's name, where GoogleTest allows only letters,
// digits and underscores; a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Every, LanguagesTest,
                         testing::Values("en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "tr", "zh"),
                         [](const auto& language) { return language.param; });

} // namespace
