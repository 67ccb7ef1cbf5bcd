/*
 * Searches the sources and the data files for quoted or tagged file names, and checks the assets
 * against what it finds. One test opens every name; the other matches the names against a table of
 * sprite sheets and checks that width and height divide evenly into tiles. Both start from
 * namedFiles(), so a name that the search misses is not checked by either, apart from the pieces
 * that the second test reads from their catalogue.
 */
#include "engine/Files.h"
#include "engine/Texture.h"
#include "pools/ResourceManager.h"
#include "support/GameTest.h"
#include "util/Xml.h"

#include <filesystem>
#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;

using AssetsTest = GameTest;

// The numbers run from 0 to 7. The names are built with a fixed "0" before the number, which holds
// for up to ten ships.
constexpr int shipCount = 8;

struct Sheet {
    /// A pattern for file names.
    const char* files;
    int columns;
    int rows;
};

/// The pieces of the island have their tiling in their catalogue.
constexpr Sheet sheets[] = {
    {R"(pirate\d\d(male|female)?)", 16, 16},
    {R"(pirate\w+Head)", 4, 1},
    {R"(enemy\d\d)", 7, 1},
    {R"(ship\d\d)", 4, 2},
    {R"(iconBonus\w+)", 6, 1},
    {"missionProgressWater(Back|Front)", 1, 4},
    {"missionProgressShip|buildMenuDarkener|mainMenuButtonSound|mainMenuNewGameCheckbox[MF]", 2, 1},
    {"button|listItem|pirateSelectionList|emptyPirateSelectionList", 1, 2},
    {"seagull", 12, 1},
    {"Crab_SpriteSheet", 14, 1},
    {"saucer", 3, 2},
    {"house_construction", 4, 2},
};

/// The names of pictures, sounds and maps that stand alone between quotes or tags.
void collectNames(const fs::path& folder, const std::set<std::string>& extensions, std::set<std::string>& names) {
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (!extensions.contains(file.extension()))
            continue;
        const std::string text = engine::files::read(file).value();
        for (const std::string_view ending : {".png", ".jpg", ".mp3", ".ogg", ".tmx"})
            for (auto dot = text.find(ending); dot != std::string::npos; dot = text.find(ending, dot + 1)) {
                // Looks back from the dot to the nearest quote, bracket, blank or line break. In
                // "coin1.mp3" that is the opening quote, so the name starts at the c. A name with
                // a blank before it is refused, and so is a bare ending such as ".png", where
                // start equals dot.
                const auto start = text.find_last_of("\"> \n", dot) + 1;
                if (start < dot && (text[start - 1] == '"' || text[start - 1] == '>'))
                    names.insert(text.substr(start, dot + ending.size() - start));
            }
    }
}

std::set<std::string> namedFiles() {
    std::set<std::string> names;
    collectNames(SOURCE_FOLDER, {".cpp", ".h"}, names);
    collectNames(engine::files::assetPath(""), {".xml", ".tmx"}, names);
    // The only names that the game puts together.
    for (int ship = 0; ship < shipCount; ++ship)
        names.insert("mini-ship0" + std::to_string(ship) + ".png");
    return names;
}

// A picture that fails to load ends only this call; the caller goes on with the next file.
void expectTiles(const std::string& file, int columns, int rows) {
    const auto texture = engine::Texture::load(file);
    ASSERT_TRUE(texture) << file;
    EXPECT_EQ(static_cast<int>(texture->getSize().width) % columns, 0) << file;
    EXPECT_EQ(static_cast<int>(texture->getSize().height) % rows, 0) << file;
}

TEST_F(AssetsTest, EveryFileThatTheCodeOrTheDataNamesExists) {
    const std::set<std::string> names = namedFiles();
    // One from the code, a catalogue, the texts and the map, or the search is broken.
    for (const char* name : {"coin1.mp3", "enemy00.png", "musicVillage1.ogg", "islandTiles1.png"})
        EXPECT_TRUE(names.contains(name)) << name;
    // Missing and empty files both come out as empty text and fail alike.
    for (const std::string& name : names)
        EXPECT_FALSE(engine::files::readAsset(name).value_or("").empty()) << name;
}

TEST_F(AssetsTest, EverySheetDividesIntoItsTiles) {
    const std::set<std::string> names = namedFiles();
    for (const Sheet& sheet : sheets) {
        // The brackets hold the alternatives together, so that ".png" is asked of each of them and
        // not just of the last.
        const std::regex pattern("(" + std::string(sheet.files) + R"()\.png)");
        std::set<std::string> files = names;
        std::erase_if(files, [&](const std::string& name) { return !std::regex_match(name, pattern); });
        // A pattern without a match fails too, or a renamed sheet would drop out of the test
        // unnoticed.
        EXPECT_FALSE(files.empty()) << sheet.files;
        for (const std::string& file : files)
            expectTiles(file, sheet.columns, sheet.rows);
    }

    const auto catalogue = ResourceManager::getTinyXML("buildingTypes.xml");
    for (const TiXmlElement* piece : xml::children(xml::root(catalogue.get()))) {
        // A missing tag and one without text both give the second argument, so a piece without
        // "columns" and "rows" counts as a single tile.
        const auto field = [piece](const char* tag, const char* otherwise = "") {
            const TiXmlElement* element = xml::child(piece, tag);
            return std::string(element && element->GetText() ? element->GetText() : otherwise);
        };
        expectTiles(field("filename"), std::stoi(field("columns", "1")), std::stoi(field("rows", "1")));
        if (const std::string icon = field("iconFilename"); !icon.empty())
            expectTiles(icon, 2, 1);
    }
}

} // namespace
