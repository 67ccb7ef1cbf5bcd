/*
 * Runs typed commands against the game in progress. checkCommand splits the line into words, looks
 * the first one up in the command table, tests what that row needs and calls its function with the
 * second word, if there is one. Further words are ignored. The functions rely on these tests:
 * those marked NEEDS_ARGUMENT dereference their argument without looking. They keep no state of
 * their own and act on the island, the HUD and the hub.
 */
#include "hud/Console.h"

#include "app/Shortcuts.h"
#include "balloon/BalloonManager.h"
#include "controller/RoundTimer.h"
#include "controller/StoryEvents.h"
#include "creatures/Pirate.h"
#include "creatures/Ship.h"
#include "engine/Platform.h"
#include "factories/EnemyFactory.h"
#include "factories/QuestFactory.h"
#include "hud/FrameRateDisplay.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "quest/BattleScenario.h"
#include "quest/QuestGenerator.h"
#include "quest/QuestListEntry.h"
#include "saves/LiteSave.h"

#include <algorithm>
#include <optional>

namespace {

/// The second word of the line.
using Argument = const std::optional<std::string>&;

/// Sets the gold to the amount, or adds a gift without one.
void addMoney(Argument amount) {
    constexpr int gift = 2000;
    if (amount)
        island().setMoney(parseInt(*amount));
    else
        island().addMoney(gift);
}

void addPirate(Argument number) {
    // Ids have two digits, so "3" becomes "R::id::pirate03" while "12" is used as it is. Without a
    // number it is pirate 3.
    const std::string digits = number.value_or("3");
    island().spawnPirateById((digits.size() == 1 ? "R::id::pirate0" : "R::id::pirate") + digits);
}

// A loss is limited to what each pirate has: -80 for a pirate with 50 takes 50 and leaves 0.
void addXp(Argument amount) {
    for (const Shared<creatures::Pirate>& pirate : island().getPirates())
        pirate->alterXp(std::max<int>(static_cast<short>(parseInt(*amount)), -pirate->getXp()));
}

// Gives "item_weapon01" to "item_weapon07" in the counts listed, so four of "item_weapon04" and
// one each of the first and last.
void addLotsOfItems(Argument) {
    int weapon = 0;
    for (const int count : {1, 2, 3, 4, 3, 2, 1})
        island().addInventoryItem("item_weapon" + toTwoDigits(++weapon), count);
}

// A level asks for a test quest, with negative levels raised to 0; without one the quest is
// random.
void addTestQuest(Argument level) {
    mainHud().addQuest(level ? quest::QuestGenerator::generateTestQuest(std::max(0, parseInt(*level)))
                             : quest::QuestGenerator::generateRandomQuestListEntry());
}

void addRandomQuests(Argument) {
    for (int i = 0; i < 3; ++i)
        addTestQuest(std::nullopt);
}

// Goes through checkCommand, so the usual conditions hold: during a quest the ship is refused, but
// the pirates and new quests still come. The names here must match the command table.
void fillIsland(Argument) {
    for (int i = 0; i < 5; ++i)
        Console::checkCommand("addpirate");
    Console::checkCommand("ship R::id::ship07");
    Console::checkCommand("rndquest");
}

// Sets the given month and then steps past it, so the game ends up in the month after. The HUD is
// given the new date explicitly.
void passMonth(Argument month) {
    controller::RoundTimer& calendar = *island().getRoundTimer();
    calendar.setMonth(parseInt(*month));
    calendar.nextMonth();
    mainHud().updateGameTime(calendar.getYear(), calendar.getMonth(), calendar.getWeek());
}

// Zero and negative values become 1, so a day lasts at least a second.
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

/// Cuts a voyage short, but leaves a crew that is still on its way to the harbour alone.
void sailHome(Argument) {
    // While a quest is in progress, one member who is not yet away is enough to block this. With
    // an empty team all_of is true, so the quest is finished.
    if (!island().isQuestInProgress() || std::ranges::all_of(hub().getMissionTeam(), &creatures::Pirate::isAway))
        hub().finishQuest();
}

void showFrameRate(Argument) {
    // The display is recognised by its type, so entering the command again does not add a second
    // one.
    const auto isDisplay = [](const Shared<Sprite>& child) { return as<FrameRateDisplay>(child) != nullptr; };
    if (std::ranges::none_of(mainHud().getChildren(), isDisplay))
        mainHud().add<FrameRateDisplay>(visibleArea().x + 5, visibleArea().bottom() - 60);
}

// Pirates who are already in the team are skipped, so nobody is enlisted twice when this runs
// again.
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
    // Has to come before the loop below, which revives only members of the team.
    enlistEveryPirate();
    // No homecoming follows a test battle, so the last one's fallen and formation are still there.
    for (const Shared<creatures::Pirate>& pirate : hub().getMissionTeam())
        if (!pirate->isAlive()) {
            pirate->setAlive(true);
            pirate->setHealth(pirate->getStamina());
        }
    hub().setCurrentQuestPirateLayoutHint({});
    mainHud().attachTacticsMap(scenario);
}

// Only the presence of a second word counts, not what it says: "rewards" shows a success and
// "rewards x" a failure. The next quest is set before the window is attached.
void showRewards(Argument failure) {
    enlistEveryPirate();
    island().setNextQuest(quest::QuestGenerator::generateRandomQuestListEntry());
    mainHud().attachQuestRewardWindow(!failure);
}

// QuestFactory gives an empty name for an id that it lacks, which serves as the test here.
bool isStoryQuest(const std::string& id) {
    return !factories::QuestFactory::s_instance->getQuestName(id).empty();
}

void addStoryQuest(Argument id) {
    if (isStoryQuest(*id))
        mainHud().addQuestById(*id);
}

// Unknown ids stop here, before the island's next quest is replaced.
void showAfterQuest(Argument id) {
    if (!isStoryQuest(*id))
        return;
    const auto offer = make<quest::QuestListEntry>(*id, 1, 1, quest::BattleScenario::SEA, true);
    offer->setQuestId(*id);
    island().setNextQuest(offer);
    mainHud().attachAfterQuestWindow();
}

void showHighscore(Argument) {
    mainHud().attachHighscoreCalculationWindow(nullptr);
    island().setGameFinished(true);
}

/// What a command cannot run without.
enum Need {
    // The values are separate bits, so a command can combine them with |; a further need would
    // take 8.
    NEEDS_ARGUMENT = 1,
    /// It would take away the ship, the crew or the rewards of the quest in progress.
    NEEDS_NO_QUEST = 2,
    /// Windows do not stack: closing either would resume the game under the other.
    NEEDS_NO_WINDOW = 4,
};

// run is a plain function pointer, so the lambdas in the table cannot capture anything. A command
// whose needs are 0 runs whenever the game scene is active.
struct Command {
    std::string_view name;
    void (*run)(Argument);
    int needs = 0;
};

// Names must be in lower case, because the typed word is lowered before it is compared. A function
// that dereferences its argument has to be listed with NEEDS_ARGUMENT.
constexpr Command commands[] = {
    {"allstories", [](Argument) { hub().getStoryEvents()->runTestSequence(); }},
    {"cha-ching", addMoney},
    {"startballoon", startBalloon},
    {"addpirate", addPirate},
    {"full", fillIsland},
    {"x-factor", [](Argument fame) { island().addFame(fame ? std::max(0, parseInt(*fame)) : 10); }},
    {"firstrun", [](Argument) { resetFirstRunFlag(); }},
    {"erasesaves", [](Argument) { resetFirstRunFlag(); }},
    {"month", passMonth, NEEDS_ARGUMENT},
    {"saila", sailAway, NEEDS_NO_QUEST},
    {"sailh", sailHome, NEEDS_NO_WINDOW},
    {"ship", [](Argument id) { island().attachShip(*id); }, NEEDS_ARGUMENT | NEEDS_NO_QUEST},
    {"rndquest", addRandomQuests},
    {"testquest", addTestQuest},
    {"quest", addStoryQuest, NEEDS_ARGUMENT},
    {"fps", showFrameRate},
    {"sailfaster", sailFaster},
    {"secondsperday", setSecondsPerDay, NEEDS_ARGUMENT},
    {"additem", [](Argument id) { island().addInventoryItem(*id, 1); }, NEEDS_ARGUMENT},
    {"lotsofitems", addLotsOfItems},
    {"fameseq", [](Argument level) { hub().getStoryEvents()->runFameSequence(parseInt(*level)); }, NEEDS_ARGUMENT},
    {"gotobattle", startTestBattle, NEEDS_NO_QUEST | NEEDS_NO_WINDOW},
    {"exit", [](Argument) { BosunvaleActivity::exitGame(); }},
    {"rewards", showRewards, NEEDS_NO_QUEST | NEEDS_NO_WINDOW},
    {"enablebuilding", [](Argument id) { mainHud().enableBuilding(*id); }, NEEDS_ARGUMENT},
    {"enableallbuildings", [](Argument) { mainHud().enableAllBuildings(); }},
    {"afterquest", showAfterQuest, NEEDS_ARGUMENT | NEEDS_NO_QUEST | NEEDS_NO_WINDOW},
    {"addxp", addXp, NEEDS_ARGUMENT},
    {"highscore", showHighscore, NEEDS_NO_WINDOW},
    {"addevent", [](Argument id) { mainHud().addEventById(parseInt(*id)); }, NEEDS_ARGUMENT},
};

// Changes only A to Z, whatever the locale, and leaves all other bytes as they are.
std::string toLowerAscii(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return word;
}

} // namespace

void Console::checkCommand(const std::string& line) {
    const std::vector<std::string> words = string_split(line, ' ');
    // The box keeps the keyboard when a battle begins or the game is left.
    if (words.empty() || hub().getActiveScene() != BosunvaleActivity::GAME_SCENE)
        return;
    // Only the command word is lowered. The argument keeps its case, since ids such as
    // "R::id::ship07" depend on it.
    const auto command = std::ranges::find(commands, toLowerAscii(words[0]), &Command::name);
    const auto argument = words.size() > 1 ? std::optional(words[1]) : std::nullopt;
    // An unknown name is ruled out first, because the end of the table must not be dereferenced
    // for its needs.
    if (command == std::end(commands) || (command->needs & NEEDS_ARGUMENT && !argument))
        return;
    // The quest is tested before the window, so a command that needs both reports the quest. That
    // refusal appears in the game as a message, while an open window is mentioned only in the log.
    if (command->needs & NEEDS_NO_QUEST && island().isQuestInProgress())
        mainHud().addMessage(localized("bottleMessageQuestInProgress"));
    else if (command->needs & NEEDS_NO_WINDOW && mainHud().isSomethingAttached())
        engine::log("Console: close the open window first");
    else
        command->run(argument);
}
