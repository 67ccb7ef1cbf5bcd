// Takes each input as the deciphered save file: lists its games, loads one, plays it and saves it again.
// run.sh beside this file builds and starts it.

#include "controller/RoundTimer.h"
#include "engine/Director.h"
#include "island/GameScene.h"
#include "replay/FullIsland.h"
#include "saves/SaveText.h"
#include "support/SaveFile.h"
#include "util/Xml.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// Long enough for a week to end, at one second a day.
constexpr int secondsPlayed = 9;
constexpr int framesPerSecond = 5;

std::optional<replay::Driver> driver;

void leaveIsland() {
    hub().switchToMainMenuScene();
    driver->step();
}

/// Real saves: a game that has just begun, with both its slots, and a full island.
void writeSeeds(const std::string& folder) {
    hub().startNewGame(true, "Seed <Isle>", "\"Seed\" 海賊");
    driver->wait(6);
    SaveAndLoad::s_instance->save(true);
    std::ofstream(folder + "/new-game") << saveFile::read();
    SaveAndLoad::s_instance->save(false);
    std::ofstream(folder + "/both-slots") << saveFile::read();
    leaveIsland();

    saveFile::write("");
    replay::startFullIsland(*driver);
    driver->wait(30);
    SaveAndLoad::s_instance->save(true);
    std::ofstream(folder + "/full-island") << saveFile::read();
    leaveIsland();
}

void play(const GameSave& save) {
    hub().loadGame(save);
    island().getRoundTimer()->setSecondsPerDay(1);
    for (int frame = 0; frame < secondsPlayed * framesPerSecond; ++frame)
        engine::director().update(1.f / framesPerSecond);
    driver->step();
    if (!SaveAndLoad::s_instance->save(false) || SaveAndLoad::getSaveList().empty())
        throw replay::Failure("the game was lost by saving it");
    leaveIsland();
}

void collectElements(TiXmlElement* parent, std::vector<TiXmlElement*>& found) {
    for (TiXmlElement* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        found.push_back(child);
        collectElements(child, found);
    }
}

/// One change that leaves the document well-formed; nearly every change of raw bytes stops at the parser.
void changeElement(TiXmlElement* root, std::minstd_rand& random) {
    constexpr const char* edgeValues[] = {"",      "0",      "1",          "2",           "3",
                                          "-1",    "-2",     "12",         "13",          "255",
                                          "32767", "-32768", "2147483647", "-2147483648", "9223372036854775807",
                                          "true",  "false",  "%s%n"};
    std::vector<TiXmlElement*> elements;
    collectElements(root, elements);
    if (elements.empty())
        return;
    const auto pick = [&random](const auto& list) { return list[random() % std::size(list)]; };
    // Half the changes go to a slot's own children, which the long lists would outnumber.
    std::vector<TiXmlElement*> shallow = elements;
    std::erase_if(shallow, [root](TiXmlElement* element) { return element->Parent()->Parent()->Parent() != root; });
    TiXmlElement* element = pick(shallow.empty() || random() % 2 ? elements : shallow);
    const TiXmlElement* other = pick(elements);
    const auto setText = [element](const std::string& text) {
        element->Clear();
        element->LinkEndChild(new TiXmlText(text));
    };

    switch (random() % 8) {
    case 0:
        element->Parent()->RemoveChild(element);
        break;
    case 1:
        element->Parent()->InsertAfterChild(element, random() % 2 ? *element : *other);
        break;
    case 2:
        element->SetAttribute("type", other->Attribute("type") ? other->Attribute("type") : "");
        break;
    case 3:
        setText(other->GetText() ? other->GetText() : "");
        break;
    case 4: {
        std::string text = element->GetText() ? element->GetText() : "";
        const std::size_t size = text.size();
        text.resize(size + 16);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        setText(text);
        break;
    }
    default:
        setText(pick(edgeValues));
    }
}

} // namespace

/// With --seeds=FOLDER, real saves are written there first.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    driver.emplace();
    driver->wait(1);
    // Before the engine's own statics go.
    std::atexit([] { driver.reset(); });
    constexpr std::string_view seedsFlag = "--seeds=";
    for (int i = 1; i < *count; ++i)
        if (const std::string argument = (*arguments)[i]; argument.starts_with(seedsFlag))
            writeSeeds(argument.substr(seedsFlag.size()));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    const auto document = saveText::parse({reinterpret_cast<const char*>(data), size});
    if (document && document->RootElement() && random() % 4 != 0) {
        for (int changes = 1 + random() % 8; changes > 0; --changes)
            changeElement(document->RootElement(), random);
        if (const std::string text = saveText::print(*document); text.size() <= maxSize) {
            std::memcpy(data, text.data(), text.size());
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    srand48(1);
    saveFile::write({reinterpret_cast<const char*>(data), size});
    GameSave best;
    SaveAndLoad::getHighscoreGameInfo(best);
    // A damaged input is kept aside, and would be kept for good.
    if (const std::optional<std::string> copy = SaveAndLoad::s_instance->takeUntoldDamagedCopy())
        std::filesystem::remove(*copy);
    if (const std::vector<GameSavePair> games = SaveAndLoad::getSaveList(); !games.empty())
        play(games.back().autoSave.exists ? games.back().autoSave : games.back().manualSave);
    return 0;
}
