#include "hud/Console.h"

#include "GameScene.h"
#include "LiteSave.h"
#include "Shortcuts.h"
#include "balloon/BalloonManager.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "factories/EnemyFactory.h"
#include "hud/FrameRateDisplay.h"
#include "hud/MainHUD.h"
#include "quest/BattleScenario.h"
#include "quest/QuestGenerator.h"
#include "quest/QuestListEntry.h"

#include <algorithm>
#include <optional>

namespace {

/// The second word of the line.
using Argument = const std::optional<std::string>&;

void addMoney(Argument amount) {
    if (amount)
        island().setMoney(parseInt(*amount));
    else
        island().addMoney(2000);
}

void addPirate(Argument number) {
    const std::string digits = number.value_or("3");
    island().spawnPirateById((digits.size() == 1 ? "R::id::pirate0" : "R::id::pirate") + digits);
}

void addXp(Argument amount) {
    for (const Shared<creatures::Pirate>& pirate : island().getPirates())
        pirate->alterXp(std::max<int>(static_cast<short>(parseInt(*amount)), -pirate->getXp()));
}

void addLotsOfItems(Argument) {
    int weapon = 0;
    for (const int count : {1, 2, 3, 4, 3, 2, 1})
        island().addInventoryItem("item_weapon" + toTwoDigits(++weapon), count);
}

void addTestQuest(Argument level) {
    mainHud().addQuest(level ? quest::QuestGenerator::generateTestQuest(parseInt(*level))
                             : quest::QuestGenerator::generateRandomQuestListEntry());
}

void addRandomQuests(Argument) {
    for (int i = 0; i < 3; ++i)
        addTestQuest(std::nullopt);
}

void fillIsland(Argument) {
    for (int i = 0; i < 5; ++i)
        Console::checkCommand("addpirate");
    Console::checkCommand("ship R::id::ship07");
    Console::checkCommand("rndquest");
}

void passMonth(Argument month) {
    island().getRoundTimer()->setMonth(parseInt(*month));
    island().getRoundTimer()->nextMonth();
}

void setSecondsPerDay(Argument seconds) {
    island().getRoundTimer()->setSecondsPerDay(std::max(1, parseInt(*seconds)));
}

void startBalloon(Argument) {
    if (const Shared<creatures::Pirate> pirate = island().getAlterEgo())
        balloon::BalloonManager::s_instance->gameStarted(pirate);
}

void sailFaster(Argument) {
    if (const Shared<creatures::Pirate> pirate = island().getAlterEgo())
        pirate->alterSailing(2);
}

void sailAway(Argument) {
    if (const Shared<creatures::Ship> ship = island().getShip())
        ship->sailAway();
}

void sailHome(Argument) {
    if (const Shared<creatures::Ship> ship = island().getShip())
        ship->sailHome();
}

void showFrameRate(Argument) {
    const auto isDisplay = [](const Shared<Sprite>& child) { return as<FrameRateDisplay>(child) != nullptr; };
    if (std::ranges::none_of(mainHud().getChildren(), isDisplay))
        mainHud().add<FrameRateDisplay>(visibleArea().x + 5, visibleArea().bottom() - 60);
}

void enlistEveryPirate() {
    for (const Shared<creatures::Pirate>& pirate : island().getPirates())
        if (std::ranges::count(hub().getMissionTeam(), pirate) == 0)
            hub().addPirateToMissionTeam(pirate);
}

void startTestBattle(Argument) {
    constexpr int enemyCount = 10;
    constexpr int enemyLevel = 3;
    const auto scenario = make<quest::BattleScenario>(
        quest::BattleScenario::LAND, factories::EnemyFactory::s_instance->getRandomSeaEnemies(enemyCount, enemyLevel));
    enlistEveryPirate();
    mainHud().attachTacticsMap(scenario);
}

void showRewards(Argument failure) {
    enlistEveryPirate();
    island().setNextQuest(quest::QuestGenerator::generateRandomQuestListEntry());
    mainHud().attachQuestRewardWindow(!failure);
}

void showAfterQuest(Argument id) {
    const auto offer = make<quest::QuestListEntry>(*id, 1, 1, quest::BattleScenario::SEA, true);
    offer->setQuestId(*id);
    island().setNextQuest(offer);
    mainHud().attachAfterQuestWindow();
}

void showHighscore(Argument) {
    mainHud().attachHighscoreCalculationWindow(nullptr);
    island().setGameFinished(true);
}

struct Command {
    std::string_view name;
    void (*run)(Argument);
    bool needsArgument = false;
};

constexpr bool needsArgument = true;

constexpr Command commands[] = {
    {"allstories", [](Argument) { hub().getStoryEvents()->runTestSequence(); }},
    {"cha-ching", addMoney},
    {"startballoon", startBalloon},
    {"addpirate", addPirate},
    {"full", fillIsland},
    {"x-factor", [](Argument fame) { island().addFame(fame ? std::max(0, parseInt(*fame)) : 10); }},
    {"firstrun", [](Argument) { resetFirstRunFlag(); }},
    {"erasesaves", [](Argument) { resetFirstRunFlag(); }},
    {"month", passMonth, needsArgument},
    {"saila", sailAway},
    {"sailh", sailHome},
    {"ship", [](Argument id) { island().attachShip(*id); }, needsArgument},
    {"rndquest", addRandomQuests},
    {"testquest", addTestQuest},
    {"quest", [](Argument id) { mainHud().addQuestById(*id); }, needsArgument},
    {"fps", showFrameRate},
    {"sailfaster", sailFaster},
    {"secondsperday", setSecondsPerDay, needsArgument},
    {"additem", [](Argument id) { island().addInventoryItem(*id, 1); }, needsArgument},
    {"lotsofitems", addLotsOfItems},
    {"fameseq", [](Argument level) { hub().getStoryEvents()->runFameSequence(parseInt(*level)); }, needsArgument},
    {"gotobattle", startTestBattle},
    {"exit", [](Argument) { BosunvaleActivity::exitGame(); }},
    {"rewards", showRewards},
    {"enablebuilding", [](Argument id) { mainHud().enableBuilding(*id); }, needsArgument},
    {"enableallbuildings", [](Argument) { mainHud().enableAllBuildings(); }},
    {"afterquest", showAfterQuest, needsArgument},
    {"addxp", addXp, needsArgument},
    {"highscore", showHighscore},
    {"addevent", [](Argument id) { mainHud().addEventById(parseInt(*id)); }, needsArgument},
};

std::string toLowerAscii(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return word;
}

} // namespace

void Console::checkCommand(const std::string& line) {
    const std::vector<std::string> words = string_split(line, ' ');
    if (words.empty())
        return;
    const auto command = std::ranges::find(commands, toLowerAscii(words[0]), &Command::name);
    const auto argument = words.size() > 1 ? std::optional(words[1]) : std::nullopt;
    if (command != std::end(commands) && (argument || !command->needsArgument))
        command->run(argument);
}
