// Whatever happens to the disk or the process, no saved game is lost.

#include "engine/Files.h"
#include "hud/InfoMessage.h"
#include "hud/MainHUD.h"
#include "island/GameScene.h"
#include "saves/LiteSave.h"
#include "support/Readings.h"
#include "support/SaveTest.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

/// While it lives, a write fails once the file has reached the size.
class FileSizeLimit {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead. The handler is set in the initialiser list, so
    // it is in place before the limit drops.
    explicit FileSizeLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Lowers the soft limit only. A process without privileges could not raise the hard one
        // again, and the destructor has to restore the old state.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Undone in reverse order, so that the signal is still ignored as long as the limit holds.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    sighandler_t handler = nullptr;
    rlimit before{};
};

/// While it lives, a link in a loop stands in the save file's place; permissions would not stop the superuser.
class UnreadableFile {
public:
    UnreadableFile() {
        fs::rename(saveFile::path(), hidden);
        // The link's target is its own name, so opening it fails with too many levels of links. A
        // save file must exist before, or the rename above throws.
        fs::create_symlink(WriteReadEncryptUtils::saveFileName, saveFile::path());
    }
    ~UnreadableFile() {
        EXPECT_TRUE(fs::is_symlink(saveFile::path())) << "the unreadable file was replaced";
        // Renaming replaces the link itself and does not follow it, so the true file is back in
        // its place.
        fs::rename(hidden, saveFile::path());
    }

private:
    std::string hidden = saveFile::path() + ".hidden";
};

class SaveFile : public SaveTest {
protected:
    /// Runs the job in a copy of this process.
    static pid_t spawn(const std::function<void()>& job) {
        // The child has its own copy of the memory, so what the job changes in the game is not
        // seen by the test; only the files are shared. The caller has to wait for the returned
        // process.
        const pid_t child = fork();
        if (child == 0) {
            job();
            // Leaves without running destructors or exit handlers, which belong to the parent, and
            // keeps the child from going on with the rest of the test.
            _exit(0);
        }
        if (child < 0)
            throw replay::Failure("cannot fork");
        return child;
    }
};

TEST_F(SaveFile, AKillAtAnyMomentLeavesEveryGame) {
    beginGame("Other");
    ASSERT_TRUE(save());
    beginGame("Running");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(save());
    // The time of one save sets the scale for the kills below, so that they hit a save on fast and
    // slow machines alike.
    const auto duration = std::chrono::steady_clock::now() - start;

    std::mt19937 random(1);
    for (int kills = 0; kills < 200; ++kills) {
        // A signal that the child is running. The child closes its end for writing just before its
        // first save, and once the parent has closed its own, read() returns 0. Until then the
        // parent is blocked, so the pause below starts with the saving and not with the fork.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = spawn([&] {
            close(ready[1]);
            for (;;)
                save();
        });
        close(ready[1]);
        char none = 0;
        EXPECT_EQ(read(ready[0], &none, 1), 0);
        close(ready[0]);
        // Waits between none and three times the length of a save: if one takes 2 ms, the kill
        // comes after 0 to 6 ms. The fixed seed gives the same series of fractions in each run.
        std::this_thread::sleep_for(duration * std::uniform_real_distribution(0.0, 3.0)(random));
        kill(child, SIGKILL);
        // Only when the child has been collected is it certain that nobody else writes to the file
        // that is read next.
        waitpid(child, nullptr, 0);
        ASSERT_EQ(savedIslands(), (Names{"Other", "Running"})) << "after kill " << kills;
    }
    EXPECT_TRUE(save()) << "nothing that a kill leaves behind is in the way";
    for (const auto& [id, name] : {std::pair{0, "Other"}, {1, "Running"}}) {
        load(id);
        EXPECT_EQ(island().getIslandName(), name);
    }
}

TEST_F(SaveFile, TwoProgramsKeepEachOthersGames) {
    constexpr int saves = 20;
    // The game is begun but not saved before the fork, so both processes hold a game that has no
    // place in the file yet. They have to end up in two places.
    beginGame();
    const auto saveOften = [] {
        for (int money = 1; money <= saves; ++money) {
            island().setMoney(10000 + money);
            save();
        }
    };
    const pid_t child = spawn(saveOften);
    saveOften();
    waitpid(child, nullptr, 0);

    const auto games = SaveAndLoad::getSaveList();
    ASSERT_EQ(games.size(), 2u);
    // Each process ends with 10020. A lower sum would mean that one program had written back an
    // old copy of the other's game.
    for (const GameSavePair& pair : games)
        EXPECT_EQ(pair.autoSave.money, 10000 + saves);
}

TEST_F(SaveFile, AWriteThatFailsHalfWayIsToldAndKeepsTheOldFileAndTheDaysSave) {
    beginGame();
    ASSERT_TRUE(save());
    const std::string before = saveFile::read();
    {
        // The new save is about as long as the old one, so half of that length stops the write
        // midway. The block ends the limit before the file is compared and saved again.
        const FileSizeLimit limit(before.size() / 2);
        // Goes through the menu's action and not through save(), because the message to the player
        // is part of what is checked.
        mainHud().buttonAction(hud::MainHUD::SAVE);
    }
    EXPECT_EQ(saveFile::read(), before);
    EXPECT_TRUE(isAnnounced("bottleMessageSaveFailed"));
    EXPECT_FALSE(isAnnounced("bottleMessageGameSaved"));

    // The same action again, now without the limit. It must succeed, so the failed attempt has not
    // used up the day's save.
    mainHud().buttonAction(hud::MainHUD::SAVE);
    EXPECT_TRUE(isAnnounced("bottleMessageGameSaved"));
    EXPECT_TRUE(SaveAndLoad::getSaveList().at(0).manualSave.exists);
}

TEST_F(SaveFile, ASaveThatWouldMakeTheFileLargerThanAnySaveFailsAndKeepsIt) {
    // The note is no part of a game, but stays in the file when it is rewritten.
    const std::string note = tag("note", std::string(SaveAndLoad::maxDocumentBytes - 1000, 'x'));
    writeGroups(group(3, tag("auto", tag("IslandName", "Kept") + note)));
    const std::string before = saveFile::read();
    beginGame("Running");
    EXPECT_FALSE(save());
    // EXPECT_TRUE keeps the two long texts out of the output if they differ.
    EXPECT_TRUE(saveFile::read() == before) << "the file was rewritten";
    EXPECT_EQ(savedIslands(), Names{"Kept"});

    // A file that is larger already is kept aside, as a damaged one is.
    saveFile::write(before + std::string(SaveAndLoad::maxDocumentBytes, '\n'));
    EXPECT_TRUE(save());
    EXPECT_TRUE(fs::exists(saveFile::path() + ".damaged1"));
    EXPECT_EQ(savedIslands(), Names{"Running"});
}

TEST_F(SaveFile, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    beginGame();
    // Four kinds of damage: a text cut off in the middle, a foreign root element, bytes that are
    // no text, and tags that do not match.
    const Names damaged = {"<BosunvaleiOSSave><saveGroup id='0'>", "<anotherProgram/>", std::string(9, '\0'),
                           "<BosunvaleiOSSave><saveGroup id='0'><auto></manual></saveGroup></BosunvaleiOSSave>"};
    for (const std::string& text : damaged) {
        saveFile::write(text);
        // Reading the list is what moves the damaged file aside. The save after it then finds the
        // place empty and writes a new file, which the next round overwrites with the next damage.
        EXPECT_TRUE(savedIslands().empty());
        EXPECT_TRUE(save());
        EXPECT_EQ(savedIslands(), Names{"Isle"});
    }
    // The copies are numbered from 1 in the order of the damage, so damaged[0] is in .damaged1. A
    // later copy must not have replaced an earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(WriteReadEncryptUtils::s_instance->loadFromDisc("pirateSave.bin.damaged" + std::to_string(i + 1),
                                                                  SaveAndLoad::maxDocumentBytes),
                  damaged[i]);
}

TEST_F(SaveFile, AFileThatAnotherProgramWroteWellFormedKeepsItsGames) {
    // A byte order mark, an XML declaration, a document type, single quotes and a CDATA section
    // are all well-formed, although the game need not write them. The file must not be taken for
    // damaged because of them, and the name must survive being saved again.
    saveFile::write("\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE BosunvaleiOSSave>\n" +
                    tag("BosunvaleiOSSave", group(0, tag("auto", tag("IslandName", "<![CDATA[Tortuga & Co]]>")))));
    EXPECT_EQ(savedIslands(), Names{"Tortuga & Co"});
    beginGame("Second");
    ASSERT_TRUE(save());
    EXPECT_EQ(savedIslands(), (Names{"Tortuga & Co", "Second"}));
    EXPECT_FALSE(fs::exists(saveFile::path() + ".damaged1"));
}

TEST_F(SaveFile, AGameBegunWhileTheFileIsUnreadableOverwritesNoOther) {
    beginGame("First");
    ASSERT_TRUE(save());
    {
        const UnreadableFile unreadable;
        // A file that cannot be read still counts as one that is there, so this is not a first
        // run.
        EXPECT_FALSE(_isFirstRun());
        beginGame("Second");
        EXPECT_FALSE(save());
        EXPECT_TRUE(isAnnounced("bottleMessageSaveFailed"));
    }
    // The file is back, and the game has to find a free place without having known which ones were
    // taken. The second save must meet the same game again and not add a third.
    EXPECT_TRUE(save());
    EXPECT_TRUE(save(false));
    EXPECT_EQ(savedIslands(), (Names{"First", "Second"}));

    {
        const UnreadableFile unreadable;
        // Asks for the second game while it cannot be read. Whatever runs after that is not the
        // second game, so its save below has to take a place of its own and leave the second as it
        // was.
        load(1);
    }
    island().setIslandName("Stand-in");
    EXPECT_TRUE(save());
    EXPECT_EQ(savedIslands(), (Names{"First", "Second", "Stand-in"}));
}

TEST_F(SaveFile, WhatStandsInTheFilesPlaceIsNeitherWaitedOnNorReadWholeNorDestroyed) {
    struct StandIn {
        const char* name;
        std::function<void(const std::string& path)> make;
        bool isDamaged = false;
    };
    // Each row breaks a careless read in its own way: opening a pipe without a writer blocks, the
    // device never ends, the large file would fill the memory, and the folder and the last two
    // links cannot be read as files.
    const std::vector<StandIn> standIns = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to a device without end", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a sparse file of a gigabyte",
         [](const std::string& path) {
             // Creates an empty file and closes it at once. Stretching it afterwards gives a
             // length of 1073741824 bytes with hardly any space used on the disk.
             std::ofstream{path};
             fs::resize_file(path, std::uintmax_t{1} << 30);
         },
         true},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a link in a loop", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); }},
        {"a link into a folder that is not there",
         [](const std::string& path) { fs::create_symlink("nowhere/pirateSave.bin", path); }},
    };
    constexpr auto deadline = std::chrono::seconds(1);
    beginGame();
    const std::string path = saveFile::path();
    for (const StandIn& standIn : standIns) {
        SCOPED_TRACE(standIn.name);
        standIn.make(path);
        // Looks at the link itself and not at its target, so that the check at the end notices a
        // link replaced by a file.
        const fs::file_type type = fs::symlink_status(path).type();

        // In a copy of this process, so that a listing that waits fails the test rather than holding it.
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = spawn([] { SaveAndLoad::getSaveList(); });
        int status = 0;
        // WNOHANG makes waitpid() return 0 while the child is still running, so this asks every 5
        // ms until the child ends or the second is over.
        while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() - start < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // This succeeds only if the child has not been collected yet, that is, if the loop ended
        // by the deadline. After a normal end the process is gone and kill() fails.
        if (kill(child, SIGKILL) == 0) {
            waitpid(child, nullptr, 0);
            FAIL() << "the list took longer than a second";
        }
        // A child that crashed or threw does not reach the _exit(0) in spawn().
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the list failed";

        if (standIn.isDamaged) {
            // The list in the child has already moved the file aside, in full length, so the place
            // is free for a save.
            EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
            EXPECT_EQ(fs::file_size(path + ".damaged1"), std::uintmax_t{1} << 30);
            EXPECT_TRUE(save());
            fs::remove(path + ".damaged1");
        } else {
            // The list is read again here, because the child's copy of SaveAndLoad took its note
            // of the unreadable file with it. The next line depends on this call.
            EXPECT_TRUE(SaveAndLoad::getSaveList().empty());
            EXPECT_EQ(SaveAndLoad::s_instance->takeUntoldUnreadableFile(), path);
            EXPECT_FALSE(save());
            EXPECT_EQ(fs::symlink_status(path).type(), type) << "it was replaced";
        }
        fs::remove_all(path);
    }
}

TEST_F(SaveFile, ALinkedSaveFileIsWrittenAndKeptAsideWhereItLeads) {
    const fs::path synced = fs::path(WriteReadEncryptUtils::getSavePath()) / "synced";
    const fs::path target = synced / "games.bin";
    fs::create_directory(synced);
    fs::create_symlink(target, saveFile::path() + ".link");
    // The save file leads to the .link file by a relative name, and that leads to the target by a
    // full path. The target does not exist yet, so the first save has to create it at the end of
    // the chain.
    fs::create_symlink(fs::path(saveFile::path() + ".link").filename(), saveFile::path());
    // Both links must still lead where they did. A save that renamed its new file over the first
    // link would break this.
    const auto isLinked = [&target] {
        return fs::read_symlink(saveFile::path()) == "pirateSave.bin.link" &&
               fs::read_symlink(saveFile::path() + ".link") == target;
    };

    // A link made before the first save leads to where the games are to be kept.
    beginGame("First");
    ASSERT_TRUE(save());
    beginGame("Second");
    ASSERT_TRUE(save());
    EXPECT_TRUE(isLinked());
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_EQ(savedIslands(), (Names{"First", "Second"}));

    // The stream is a temporary and closes at the end of the line, so the text is on the disk
    // before the list is read.
    std::ofstream(target) << "damaged";
    EXPECT_TRUE(savedIslands().empty());
    // The copy stands next to the target and not next to the link.
    EXPECT_EQ(SaveAndLoad::s_instance->takeUntoldDamagedCopy(), target.string() + ".damaged1");
    EXPECT_TRUE(isLinked());
    // Told of once: the file that was kept aside is not then told of as one that cannot be read.
    EXPECT_TRUE(savedIslands().empty());
    EXPECT_EQ(SaveAndLoad::s_instance->takeUntoldDamagedCopy(), std::nullopt);
    EXPECT_EQ(SaveAndLoad::s_instance->takeUntoldUnreadableFile(), std::nullopt);
    ASSERT_TRUE(save());
    EXPECT_TRUE(isLinked());
    // The first game went with the damaged file. The second is there because it is the one
    // running, and it is written anew.
    EXPECT_EQ(savedIslands(), Names{"Second"});
    EXPECT_EQ(fs::directory_entry(synced / "games.bin.damaged1").file_size(), std::string("damaged").size());
}

// A save cut short, or another program, may leave anything at the name that a save writes before it renames it.
TEST_F(SaveFile, WhatStandsAtTheTemporaryNameIsNeitherFollowedNorWrittenAndTheModeIsKept) {
    const fs::path folder = WriteReadEncryptUtils::getSavePath();
    const fs::path path = saveFile::path();
    const fs::path temporary = path.string() + ".tmp";
    const fs::path other = folder / "notes.txt";
    const fs::path elsewhere = folder / "elsewhere";
    const fs::path linked = folder / "linked.bin";
    fs::create_directory(elsewhere);
    const auto modeOf = [](const fs::path& file) { return fs::symlink_status(file).permissions() & fs::perms::all; };
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);

    beginGame("Isle 0");
    ASSERT_TRUE(save());
    // With a mask of 022, for example, this is 0644.
    EXPECT_EQ(modeOf(path), fs::perms(0666 & ~mask)) << "a new file has the default mode";

    // Each row begins anew, whatever an earlier one left behind.
    const auto beginWithAPlainSave = [&] {
        fs::remove(temporary);
        fs::remove(path);
        fs::remove(linked);
        fs::remove(elsewhere / "new.bin");
        EXPECT_TRUE(save());
    };

    struct StandIn {
        const char* name;
        std::function<void()> make;
        /// Else the save fails and leaves it there.
        bool isRemoved = true;
    };
    // The links and the second name would lead a write into notes.txt, into a new file in
    // elsewhere, or into the save itself. Opening the pipe could block. The folder cannot be
    // unlinked like a file, so there the save has to fail.
    const std::vector<StandIn> standIns = {
        {"nothing", [] {}},
        {"a link to another file", [&] { fs::create_symlink(other, temporary); }},
        {"a second name of another file", [&] { fs::create_hard_link(other, temporary); }},
        {"a link to nothing", [&] { fs::create_symlink(elsewhere / "new.bin", temporary); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
        {"a link to the save itself", [&] { fs::create_symlink(path.filename(), temporary); }},
        {"an empty folder", [&] { fs::create_directory(temporary); }, false},
    };
    for (std::size_t row = 0; row < standIns.size(); ++row) {
        SCOPED_TRACE(standIns[row].name);
        beginWithAPlainSave();
        const Names before = savedIslands();
        // Written before make(), because a hard link needs a file that exists.
        std::ofstream(other) << "my notes";
        standIns[row].make();
        const fs::file_type standing = fs::symlink_status(temporary).type();
        const std::string name = "Isle " + std::to_string(row + 1);
        // A new name in each row, so that the list shows whether this save or the earlier one is
        // in the file.
        island().setIslandName(name);

        EXPECT_EQ(save(), standIns[row].isRemoved);
        EXPECT_TRUE(engine::files::read(other) == "my notes") << "the other file was written";
        EXPECT_TRUE(fs::is_empty(elsewhere));
        // Had the save been written into the second name of notes.txt and then renamed, the two
        // would be one file with a link count of 2.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)) && fs::hard_link_count(path) == 1)
            << "the save is not a plain file of its own";
        // After a success nothing remains at the temporary name. After a failure the folder still
        // stands there, and the list below is the one from before.
        EXPECT_EQ(fs::symlink_status(temporary).type(), standIns[row].isRemoved ? fs::file_type::not_found : standing);
        EXPECT_EQ(savedIslands(), standIns[row].isRemoved ? Names{name} : before);
    }

    // The mode is that of the file which is replaced, where a link leads too, and not the link's own.
    for (const bool isLinked : {false, true}) {
        // With the common mask of 022 a new file gets 0644, so 0600 is the mode that would be lost
        // if the save did not carry it over.
        for (const auto& [mode, name] : {std::pair{fs::perms(0600), "600"}, {fs::perms(0644), "644"}}) {
            SCOPED_TRACE(std::string(isLinked ? "through a link, " : "a plain save, ") + name);
            beginWithAPlainSave();
            if (isLinked) {
                // Moves the plain save to another name and puts a link in its place, so the mode
                // is set and checked on the file behind the link.
                fs::rename(path, linked);
                fs::create_symlink(linked.filename(), path);
            }
            const fs::path file = isLinked ? linked : path;
            fs::permissions(file, mode);
            EXPECT_TRUE(save());
            EXPECT_EQ(modeOf(file), mode) << "the mode of the save changed";
            EXPECT_EQ(fs::is_symlink(path), isLinked);
        }
    }
}

TEST_F(SaveFile, TwoGamesWithOneIdAreEachLoadedAndSavedAsThemselves) {
    const auto slot = [](const char* kind, const char* name) { return tag(kind, tag("IslandName", name)); };
    // Both groups carry the id 0, so an id alone cannot tell the games apart.
    writeGroups(group(0, slot("auto", "First")) + group(0, slot("auto", "Second") + slot("manual", "Second by hand")));
    ASSERT_EQ(savedIslands(), (Names{"First", "Second"}));

    // Loads the entry from the list itself. The save after it must go to the second group,
    // although the first has the same id in the file.
    hub().loadGame(SaveAndLoad::getSaveList().at(1).autoSave);
    EXPECT_EQ(island().getIslandName(), "Second");
    island().setIslandName("Second, saved");
    ASSERT_TRUE(save());
    EXPECT_EQ(savedIslands(), (Names{"First", "Second, saved"}));

    const std::vector<GameSavePair> games = SaveAndLoad::getSaveList();
    // The list gives each game an id of its own. The loads below use these entries to show that
    // the automatic save has left the other game and the second's manual save alone.
    EXPECT_NE(games.at(0).autoSave.gameId, games.at(1).autoSave.gameId);
    for (const auto& [save, name] : {std::pair{games[0].autoSave, "First"}, {games[1].manualSave, "Second by hand"}}) {
        hub().loadGame(save);
        EXPECT_EQ(island().getIslandName(), name);
    }
}

TEST_F(SaveFile, ASixthGameTakesThePlaceOfTheOldestAlsoAfter2038) {
    const auto slot = [](const char* kind, const char* name, const char* time) {
        return tag(kind, tag("IslandName", name) + tag("RealLifeDate", time));
    };
    // A game is as old as its newer save: "Old auto" counts as 900, "Oldest" and "As old" both as
    // 500, "Newer" as 600. Of the two equal ones the first gives way. The time 2210000000 is above
    // 2147483647, so in 32 signed bits it would be negative and look the oldest.
    writeGroups(group(0, slot("auto", "2040", "2210000000")) +
                group(1, slot("auto", "Old auto", "10") + slot("manual", "Old auto", "900")) +
                group(3, slot("auto", "Oldest", "500") + slot("manual", "Oldest", "20")) +
                group(4, slot("manual", "As old", "500")) + group(5, slot("auto", "Newer", "600")));
    beginGame("Sixth");
    ASSERT_TRUE(save(false));

    EXPECT_EQ(savedIslands(), (Names{"2040", "Old auto", "Sixth", "As old", "Newer"}));
    // The new game gets the id 2, which no group above had, and not the 3 of the game whose place
    // it took.
    EXPECT_EQ(SaveAndLoad::getSaveList().at(2).manualSave.gameId, 2);
}

TEST_F(SaveFile, TheOtherGamesAreCopiedAsTheyStand) {
    const auto slot = [](const char* kind, const char* name) {
        return tag(kind, "<IslandName type='string'>" + std::string(name) + "</IslandName>");
    };
    // Holds what reading and writing anew could change: an attribute, an escaped sign, a manual
    // save before the automatic one, and an element that is no game. The groups are therefore
    // searched for as plain text.
    const Names kept = {group(3, slot("manual", "Rock &amp; Roll") + slot("auto", "Rock")), "<note>any text</note>",
                        group(1, slot("auto", "Reef"))};
    writeGroups("\n" + kept[0] + "\n" + kept[1] + kept[2] + "\n");
    beginGame("New");
    ASSERT_TRUE(save());
    ASSERT_TRUE(save(false));
    const std::string file = saveFile::read();
    for (const std::string& child : kept)
        EXPECT_NE(file.find(child), file.npos) << child;
    EXPECT_EQ(savedIslands(), (Names{"Rock", "Reef", "New"}));

    // This time a game from the file is saved, so its own group may change. What stands before it,
    // with the line break in between, must stay the same to the byte.
    load(1);
    EXPECT_TRUE(save(false));
    EXPECT_EQ(savedIslands(), (Names{"Rock", "Reef", "New"}));
    EXPECT_NE(saveFile::read().find(kept[0] + "\n" + kept[1]), file.npos);
}

TEST_F(SaveFile, TheFileIsTheTextUnderTheKeyOfTheSettings) {
    const std::string key = resources().getNumberString("saveKey");
    // Text and key are combined by exclusive or, and the key starts again at its end. The text is
    // the key itself, then its first character, then its second with the lowest bit flipped, so
    // the result is zeros up to a final 1. The 61 zeros cover the 60 characters of the key and the
    // first one after the restart.
    const std::string text = key + key.substr(0, 1) + char(key[1] ^ 1);
    saveFile::write(text);
    EXPECT_EQ(engine::files::read(saveFile::path()), std::string(61, '\0') + '\1');
    EXPECT_EQ(saveFile::read(), text);
}

} // namespace
