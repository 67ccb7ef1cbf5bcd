#include "PackageTest.h"

#include "engine/Audio.h"
#include "engine/TouchScreen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Files = PackageTest;

/// Each call that reached the disk, with the paths that it was made on.
std::vector<std::string> diskCallsSeen;

std::string pathOf(int descriptor) {
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor));
}

/// While it lives, these calls reach the disk in place of the system's.
class DiskCallsInPlace {
public:
    explicit DiskCallsInPlace(const files::DiskCalls& replacement) { files::diskCalls() = replacement; }
    DiskCallsInPlace(const DiskCallsInPlace&) = delete;
    DiskCallsInPlace& operator=(const DiskCallsInPlace&) = delete;
    ~DiskCallsInPlace() { files::diskCalls() = system; }

private:
    files::DiskCalls system = files::diskCalls();
};

/// While it lives, every call by which a file reaches the disk is seen.
class DiskCallsWatch {
public:
    DiskCallsWatch() { diskCallsSeen.clear(); }

private:
    DiskCallsInPlace watching{{
        .create =
            [](const char* path, int flags, mode_t mode) {
                std::ostringstream seen;
                seen << "create " << fs::weakly_canonical(path).string() << " mode " << std::oct << mode;
                diskCallsSeen.push_back(seen.str());
                return ::open(path, flags, mode);
            },
        .write =
            [](int descriptor, const void* bytes, std::size_t count) {
                diskCallsSeen.push_back("write " + pathOf(descriptor));
                return ::write(descriptor, bytes, count);
            },
        .sync =
            [](int descriptor) {
                diskCallsSeen.push_back("sync " + pathOf(descriptor));
                return ::fsync(descriptor);
            },
        .rename =
            [](const char* from, const char* to) {
                diskCallsSeen.push_back("rename " + fs::weakly_canonical(from).string() + " " +
                                        fs::weakly_canonical(to).string());
                return std::rename(from, to);
            },
    }};
};

TEST_F(Files, AFailedReplacementLeavesTheOldFileWhole) {
    const std::string path = folder + "/save";
    const std::string bytes = std::string(100000, '\0') + "end";
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(files::read(path), std::nullopt);
    ASSERT_TRUE(files::replace(path, bytes));

    files::DiskCalls fullDisk = files::diskCalls();
    fullDisk.write = [](int /*descriptor*/, const void* /*bytes*/, std::size_t /*count*/) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    {
        const DiskCallsInPlace full(fullDisk);
        EXPECT_FALSE(files::replace(path, "new"));
    }
    EXPECT_TRUE(files::read(path) == bytes);
    EXPECT_FALSE(files::exists(path + ".tmp"));

    EXPECT_TRUE(files::replace(path, ""));
    EXPECT_EQ(files::read(path), "");
    EXPECT_EQ(files::read(folder), std::nullopt);
}

// A file that is renamed before its bytes are on the disk, or whose folder is not synced after the rename, may be found
// empty or old after a power cut. A link to it stays a link: a program that syncs the folder it leads to sees the file
// change. Until the new file has the mode of the old one, none but the owner may open it, so no other user keeps it
// open to read what is written, even where the old file is private.
TEST_F(Files, AReplacementSyncsTheFileBeforeItTakesItsNameAndTheFolderAfterwardsWhereALinkLeads) {
    const fs::path saves = fs::path(folder) / "saves";
    const fs::path synced = fs::path(folder) / "synced";
    fs::create_directory(saves);
    fs::create_directory(synced);
    const fs::path target = synced / "save";
    fs::create_symlink(target, saves / "link");
    fs::create_symlink("link", saves / "save");
    ASSERT_TRUE(files::replace(target, "old"));
    fs::permissions(target, fs::perms(0644));

    const auto replaced = [&saves] {
        const DiskCallsWatch watch;
        return files::replace(saves / "save", "new");
    }();
    ASSERT_TRUE(replaced);
    const std::string file = fs::canonical(target);
    EXPECT_EQ(diskCallsSeen, (std::vector<std::string>{"create " + file + ".tmp mode 600", "write " + file + ".tmp",
                                                       "sync " + file + ".tmp", "rename " + file + ".tmp " + file,
                                                       "sync " + fs::canonical(synced).string()}));
    EXPECT_EQ(fs::read_symlink(saves / "save"), "link");
    EXPECT_EQ(files::read(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
}

TEST_F(Files, MovingAsideNeverOverwrites) {
    const std::string path = folder + "/save";
    for (const std::string number : {"1", "2"}) {
        ASSERT_TRUE(files::replace(path, number));
        EXPECT_EQ(files::moveAside(path, ".bad"), path + ".bad" + number);
    }
    EXPECT_EQ(files::read(path + ".bad1"), "1");
    EXPECT_EQ(files::moveAside(path, ".bad"), std::nullopt);
}

class Audio : public PackageTest {
protected:
    /// Plays through SDL's driver that writes the mix to a file.
    void SetUp() override {
        PackageTest::SetUp();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder + "/mix").c_str(), 1);
        // 8 bits, mono, 8000 Hz, 1024 samples.
        constexpr char header[] =
            "RIFF\x24\4\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\4\0\0";
        writeAsset("tone.wav", std::string(header, sizeof header - 1) + std::string(1024, '\xF0'));
    }

    /// Waits for the end of the mix to be loud, or to be silent.
    bool comesToSound(bool loud) {
        constexpr std::size_t tail = 8192;
        for (int tries = 0; tries < 1000; ++tries) {
            const std::string mix = files::read(folder + "/mix").value_or("");
            if (mix.size() > tail && (mix.find_first_not_of('\0', mix.size() - tail) != std::string::npos) == loud)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(Audio, MusicPausesResumesAndStartsAnewAfterAPause) {
    audio::playMusic("tone.wav", true);
    EXPECT_TRUE(comesToSound(true));
    audio::pauseMusic();
    EXPECT_TRUE(comesToSound(false));
    audio::resumeMusic();
    EXPECT_TRUE(comesToSound(true));
    audio::pauseMusic();
    EXPECT_TRUE(comesToSound(false));
    audio::playMusic("tone.wav", true);
    EXPECT_TRUE(comesToSound(true));
    audio::stopMusic();
    EXPECT_TRUE(comesToSound(false));
}

TEST_F(Audio, BadSoundsAreReportedOnceAndGoodOnesStillPlay) {
    writeAsset("broken.wav", "not a sound");
    for (int twice = 0; twice < 2; ++twice) {
        audio::playEffect("absent.wav");
        audio::playEffect("broken.wav");
        audio::playMusic("broken.wav", false);
    }
    audio::playEffect("tone.wav");
    EXPECT_TRUE(comesToSound(true));
    audio::shutDown();
    EXPECT_EQ(badAssets, (std::vector<std::string>{"absent.wav", "broken.wav"}));
}

TEST_F(Audio, WithoutADeviceNothingIsAtFault) {
    setenv("SDL_DISKAUDIOFILE", (folder + "/no/such/folder").c_str(), 1);
    for (const char* driver : {"disk", "none"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio::playEffect("tone.wav");
        audio::playMusic("tone.wav", true);
        audio::shutDown();
    }
    EXPECT_TRUE(badAssets.empty());
}

TEST(TouchScreen, FingersGetTheLowestFreeIdAndStraysAreIgnored) {
    struct Recorder : TouchReceiver {
        void onTouches(TouchPhase phase, std::span<const Touch> touches) override {
            seen += std::string(" ") + "bmec"[static_cast<int>(phase)];
            for (const Touch& touch : touches)
                seen += std::to_string(touch.id);
        }
        std::string seen;
    } recorder;
    touchDispatcher().add(recorder);

    TouchScreen screen;
    screen.report(TouchPhase::Moved, {{70, {}}});
    screen.report(TouchPhase::Began, {{70, {}}, {80, {}}});
    screen.report(TouchPhase::Began, {{80, {}}});
    screen.report(TouchPhase::Ended, {{70, {}}});
    screen.report(TouchPhase::Began, {{90, {}}});
    screen.report(TouchPhase::Moved, {{80, {}}});
    screen.cancelAll();
    screen.report(TouchPhase::Ended, {{80, {}}});
    EXPECT_EQ(recorder.seen, " b01 e0 b0 m1 c10");
}

} // namespace
} // namespace engine
