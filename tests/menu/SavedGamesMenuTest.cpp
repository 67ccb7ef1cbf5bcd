// The main menu's two windows onto the saved games.

#include "adapter/widgets/UIWindow.h"
#include "controller/RoundTimer.h"
#include "engine/Overlap.h"
#include "island/GameScene.h"
#include "replay/FullIsland.h"
#include "support/SaveTest.h"
#include "util/Utils.h"

#include <filesystem>

namespace {

using enum replay::MainMenuButton;
using SavedGamesMenu = SaveTest;

// The time decides which game counts as the newest, and further tags in more go inside the same
// slot.
std::string slot(const char* kind, const std::string& name, int time, const std::string& more = "") {
    return tag(kind,
               tag("PirateName", "Ann") + tag("IslandName", name) + tag("RealLifeDate", std::to_string(time)) + more);
}

TEST_F(SavedGamesMenu, AGameClosedOnTheIslandGoesOnFromTheLoadWindow) {
    startNewGame();
    game().console("cha-ching 4321");
    // Going to the background is what saves the game here. It makes an automatic save, so the tap
    // on the manual one must lead nowhere.
    game().background();
    const replay::State before = game().state();
    const std::string ship = island().getShipType();

    relaunch();
    tapMainMenu(Load);
    game().tapText(localized("loadGameManualSave"));
    game().wait(1);
    EXPECT_EQ(game().state().scene, "menu") << "there is no manual save";
    game().tapText("$4321");
    ASSERT_TRUE(game().waitUntil([this] { return game().state().scene == "island"; }, 1));
    EXPECT_EQ(game().state().money, before.money);
    EXPECT_EQ(game().state().buildings, before.buildings);
    EXPECT_EQ(island().getShipType(), ship);
    // The calendar has to run on after loading, not merely show the saved date.
    EXPECT_TRUE(game().waitUntil([&] { return game().state().weeks > before.weeks; }, 60));
    EXPECT_EQ(savedIslands().size(), 1u);
}

TEST_F(SavedGamesMenu, TheLoadWindowOpensOnTheNewestGameAndPagesRound) {
    tapMainMenu(Load);
    game().tapPicture("scrollbarRight.png");
    // Paging through an empty list must neither fail nor leave 0/0.
    EXPECT_TRUE(game().showsText(localized("loadGameWindowTitle") + " 0/0"));
    game().tapPicture(replay::backButton);

    // The empty group 7 is not counted, and the games keep the file's order, not that of their
    // ids: One, Two, Three. Two manual saves share the latest date, 30, and the window opens on
    // the first of them, hence 2/3.
    writeGroups(group(4, slot("auto", "One", 10)) + group(7, "") + group(0, slot("manual", "Two", 30)) +
                group(2, slot("manual", "Renamed", 30) + slot("auto", "Three", 20)));
    tapMainMenu(Load);
    EXPECT_TRUE(game().showsText(localized("loadGameWindowTitle") + " 2/3"));
    EXPECT_TRUE(game().showsText("Ann - Two"));
    // Right goes from 2 to 3 and round to 1, then left goes round to 3 again. The last group is
    // listed by the name of its automatic save, although its manual one is newer.
    for (const auto& [arrow, names] : {std::pair{"scrollbarRight.png", "Ann - Three"},
                                       {"scrollbarRight.png", "Ann - One"},
                                       {"scrollbarLeft.png", "Ann - Three"}}) {
        game().tapPicture(arrow);
        EXPECT_TRUE(game().showsText(names)) << names;
    }
    game().tapText(localized("loadGameManualSave"));
    game().wait(0.1);
    // The manual save of the group on show is loaded, with the name it holds itself.
    EXPECT_EQ(island().getIslandName(), "Renamed");
}

TEST_F(SavedGamesMenu, ADateOutOfRangeIsShownAsTheGameWillGoOnFromIt) {
    // The year is the largest 32-bit int, the month is negative and the week is zero. The window
    // must show whatever the calendar makes of them, so the expected text is built from a loaded
    // game and no limits are written down here.
    writeGroups(group(0, slot("auto", "Isle", 10, tag("Year", "2147483647") + tag("Month", "-3") + tag("Week", "0"))));
    load();
    const controller::RoundTimer& calendar = *island().getRoundTimer();
    const std::string loaded = localized("yearAbbreviation") + std::to_string(calendar.getYear()) + " " +
                               localized("monthAbbreviation") + std::to_string(calendar.getMonth()) + " " +
                               localized("weekAbbreviation") + std::to_string(calendar.getWeek());
    relaunch();
    tapMainMenu(Load);
    EXPECT_TRUE(game().showsText(loaded)) << loaded;
}

TEST_F(SavedGamesMenu, ADamagedFileIsToldOfOnceWithWhereItWasKept) {
    const auto told = [](int copy) {
        return replaceAll(localized("loadGameDamagedSaves"), "%file",
                          saveFile::path() + ".damaged" + std::to_string(copy));
    };
    const auto openLoadWindow = [this] {
        tapMainMenu(Load);
        game().wait(0.1);
    };
    // The document breaks off inside an open group, so it cannot be parsed.
    saveFile::write("<BosunvaleiOSSave><saveGroup id='0'>");
    openLoadWindow();
    EXPECT_TRUE(game().showsText(told(1)));
    EXPECT_TRUE(game().showsText("- " + localized("noSaves") + " - "));
    game().tapPicture(replay::backButton);
    openLoadWindow();
    // The damaged file was moved aside at the first opening, so there is nothing left to tell of.
    EXPECT_FALSE(game().showsText(told(1))) << "told twice";
    game().tapPicture(replay::backButton);

    // A save during a game keeps the file aside too.
    saveFile::write("<anotherProgram/>");
    beginGame("Isle");
    ASSERT_TRUE(save());
    hub().switchToMainMenuScene();
    replay::awaitMainMenu(game());
    openLoadWindow();
    EXPECT_TRUE(game().showsText(told(2)));
    EXPECT_TRUE(game().showsText("Ann - Isle"));
}

TEST_F(SavedGamesMenu, AFileThatCannotBeReadIsToldOfAndLeftAsItIs) {
    const std::string told = replaceAll(localized("loadGameUnreadableSaves"), "%file", saveFile::path());
    const auto openLoadWindow = [this] {
        tapMainMenu(Load);
        game().wait(0.1);
    };
    // Something exists at the path in both cases, yet it cannot be read: once it is a folder, once
    // a link whose target is missing.
    const auto makeFolder = [] { std::filesystem::create_directory(saveFile::path()); };
    const auto makeLinkToNothing = [] { std::filesystem::create_symlink("synced/pirateSave.bin", saveFile::path()); };
    // The two lambdas differ in type, so std::function gives the list a common one.
    for (const auto& make : {std::function<void()>(makeFolder), std::function<void()>(makeLinkToNothing)}) {
        make();
        // symlink_status looks at the link itself, whereas status would follow it and find
        // nothing.
        const auto type = std::filesystem::symlink_status(saveFile::path()).type();
        openLoadWindow();
        EXPECT_TRUE(game().showsText(told));
        EXPECT_FALSE(game().showsText(localized("noSaves"))) << "a file that may hold games said to hold none";
        EXPECT_EQ(std::filesystem::symlink_status(saveFile::path()).type(), type);
        game().tapPicture(replay::backButton);
        // Removes the link and not its target, or the folder, which must still be empty.
        std::filesystem::remove(saveFile::path());
    }
    openLoadWindow();
    EXPECT_FALSE(game().showsText(told)) << "told when the file is gone";
    EXPECT_TRUE(game().showsText(localized("noSaves")));
}

TEST_F(SavedGamesMenu, ALongNameIsShownAsTheFormWouldHaveTakenIt) {
    const std::string name(1'000'000, 'x');
    writeGroups(group(0, slot("auto", name, 10)));
    tapMainMenu(Load);
    // A text is found in any that holds it.
    EXPECT_TRUE(game().showsText("Ann - " + name.substr(0, maxNameCharacters)));
    // An uncut name would pass the check above as well; that one letter more is not found proves
    // the cut.
    EXPECT_FALSE(game().showsText("Ann - " + name.substr(0, maxNameCharacters + 1)));
}

/// In a save folder so deep that the kept copy's path is 100 characters long.
class DamagedFileNotice : public SaveTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr std::size_t pathLength = 100;

    // The options must be filled in before the game starts, hence in the constructor.
    DamagedFileNotice() {
        options.language = GetParam();
        const std::size_t folderLength =
            pathLength - (std::string("/") + WriteReadEncryptUtils::saveFileName + ".damaged1").size();
        std::string folder = root.getPath();
        // Each round adds 11 characters and leaves at least two for the slash and one b. For a
        // folderLength of 76 and a root of 40 characters the folder grows to 51, 62 and 73, and
        // then a slash and two b make 76. The root must be shorter than folderLength by two or
        // more, or the subtraction below would wrap.
        while (folder.size() + 12 < folderLength)
            folder += "/SavedGames";
        options.saveDirectory = folder + "/" + std::string(folderLength - folder.size() - 1, 'b');
    }

    replay::TemporaryDirectory root;
};

TEST_P(DamagedFileNotice, ReadsWellBesideTheBackButtonWithAPathOfAHundredCharacters) {
    const std::string copy = saveFile::path() + ".damaged1";
    ASSERT_EQ(copy.size(), pathLength) << copy;
    saveFile::write("<BosunvaleiOSSave><saveGroup id='0'>");
    tapMainMenu(Load);
    game().wait(0.1);
    const std::string told = replaceAll(localized("loadGameDamagedSaves"), "%file", copy);
    for (const engine::Size pixels : {engine::Size{960, 640}, {480, 320}}) {
        game().resize(pixels);
        const auto notice = game().findText(told);
        const auto frame = game().findPicture(UIWindow::standardFrame);
        ASSERT_TRUE(notice && frame) << told;
        // As large as the words of a speech balloon, the smallest text of the game.
        EXPECT_GE(notice->textSize, 8) << pixels.width;
        // Within the frame's border, and clear of everything else in it.
        constexpr float border = 7;
        // The intersection equals the notice's own box just when the notice lies wholly within the
        // frame, shrunk by 7 on each side.
        EXPECT_EQ(intersection(notice->box, {frame->box.x + border, frame->box.y + border,
                                             frame->box.width - 2 * border, frame->box.height - 2 * border}),
                  notice->box)
            << pixels.width;
        // Nodes listed before the frame belong to the menu behind it and may overlap the notice.
        // The flag is set after the check, so the frame is not compared with its own content.
        bool onTheFrame = false;
        for (const replay::ScreenNode& node : game().screen()) {
            if (onTheFrame && node.content != notice->content) {
                EXPECT_TRUE(isEmpty(intersection(node.box, notice->box))) << node.content << " at " << pixels.width;
            }
            onTheFrame = onTheFrame || node.content == frame->content;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, DamagedFileNotice,
                         testing::Values("en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "tr", "zh"),
                         [](const auto& language) { return language.param; });

TEST_F(SavedGamesMenu, AFileLargerThanAnySaveIsKeptAsideAndToldOf) {
    // Each seed builds another full island, and both kinds of save are made of it, so that the
    // document is a large one.
    for (long seed = 1; seed <= 5; ++seed) {
        options.seed = seed;
        relaunch();
        replay::startFullIsland(game(), "Ann", "Isle" + std::to_string(seed));
        ASSERT_TRUE(save(true));
        ASSERT_TRUE(save(false));
    }
    const std::string fiveGames = saveFile::read();
    ASSERT_EQ(savedIslands().size(), 5u);
    // Blanks after the document change nothing that it holds: only its size.
    const auto padded = [&fiveGames](std::size_t bytes) {
        // Needs bytes to be no less than the document's size, so the test also fails if five full
        // islands outgrow the limit.
        return fiveGames + std::string(bytes - fiveGames.size(), '\n');
    };
    // A file of exactly the limit is still read; the one below, a single byte longer, is not.
    saveFile::write(padded(SaveAndLoad::maxDocumentBytes));
    EXPECT_EQ(savedIslands().size(), 5u);
    hub().loadGame(SaveAndLoad::getSaveList().at(2).manualSave);
    EXPECT_EQ(island().getIslandName(), "Isle3");
    hub().switchToMainMenuScene();
    replay::awaitMainMenu(game());

    saveFile::write(padded(SaveAndLoad::maxDocumentBytes + 1));
    tapMainMenu(Load);
    game().wait(0.1);
    EXPECT_TRUE(
        game().showsText(replaceAll(localized("loadGameDamagedSaves"), "%file", saveFile::path() + ".damaged1")));
    // The copy has the full size, so nothing was cut off when it was set aside.
    EXPECT_EQ(std::filesystem::file_size(saveFile::path() + ".damaged1"), SaveAndLoad::maxDocumentBytes + 1);
    EXPECT_TRUE(savedIslands().empty());
}

TEST_F(SavedGamesMenu, TheHighscoreIsThatOfTheBestFinishedGame) {
    // Fame and weeks are the same in each slot, so gold alone decides which game is best.
    const auto score = [](const char* finished, const char* gold) {
        return tag("IsGameFinished", finished) + tag("TotalGoldEarned", gold) + tag("TotalFame", "500") +
               tag("WeeksPassed", "100");
    };
    // With 900000 gold this game would win by far if unfinished ones counted.
    const std::string unfinished = group(0, slot("auto", "", 1, score("false", "900000")));
    writeGroups(unfinished);
    tapMainMenu(Highscores);
    EXPECT_TRUE(game().showsText(localized("highscoreNoFinishedGame")));
    game().tapPicture(replay::cancelButton);

    // The best game is the automatic save of group 1, ahead of the manual save beside it and of
    // group 2. It is recognised by its gold, which the window shows.
    writeGroups(unfinished +
                group(1, slot("manual", "", 1, score("true", "11111")) + slot("auto", "", 1, score("true", "77777"))) +
                group(2, slot("auto", "", 1, score("true", "22222"))));
    tapMainMenu(Highscores);
    EXPECT_TRUE(game().showsText("77777"));
    EXPECT_FALSE(game().showsText(localized("highscoreNoFinishedGame")));
}

} // namespace
