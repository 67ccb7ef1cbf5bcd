#include "PackageTest.h"

#include "engine/Audio.h"
#include "engine/TouchScreen.h"

#include <thread>

namespace engine {
namespace {

using Files = PackageTest;

TEST_F(Files, AFailedReplacementLeavesTheOldFileWhole) {
    const std::string path = folder + "/save";
    const std::string bytes = std::string(100000, '\0') + "end";
    EXPECT_FALSE(files::exists(path));
    EXPECT_EQ(files::read(path), std::nullopt);
    ASSERT_TRUE(files::replace(path, bytes));

    std::filesystem::create_symlink("/dev/full", path + ".tmp");
    EXPECT_FALSE(files::replace(path, "new"));
    EXPECT_TRUE(files::read(path) == bytes);

    EXPECT_TRUE(files::replace(path, ""));
    EXPECT_EQ(files::read(path), "");
    EXPECT_EQ(files::read(folder), std::nullopt);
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
