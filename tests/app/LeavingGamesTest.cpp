#include "engine/Texture.h"
#include "engine/Timer.h"
#include "menu/MainMenuScene.h"
#include "saves/GameSave.h"
#include "saves/SaveAndLoad.h"
#include "support/NewGameTest.h"

#include <dlfcn.h>
#include <malloc.h>

namespace {

using hud::MainHUD;

/// Freed blocks that the allocator keeps at hand count as in use. One game takes some megabytes.
constexpr long slackBytes = 64'000;

long bytesInUse() {
    // The address sanitizer has a heap of its own.
    if (void* const sanitized = dlsym(RTLD_DEFAULT, "__sanitizer_get_current_allocated_bytes"))
        return static_cast<long>(reinterpret_cast<std::size_t (*)()>(sanitized)());
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

struct Census {
    std::size_t nodes = engine::Node::liveCount();
    std::size_t timers = engine::Timer::liveCount();
    std::size_t textures = engine::Texture::liveCount();
    long bytes = bytesInUse();
};

class LeavingGamesTest : public NewGameTest {
protected:
    void await(const std::function<bool()>& condition) {
        replay::require(game().waitUntil(condition, 120), "the game did not get on");
    }

    void leave() {
        mainHud().displayPauseWindow();
        game().tapPicture(localized("pauseHomeButtonFile"));
        awaitMainMenu(game());
    }

    void load(const GameSave& save) {
        hub().getMainMenuScene()->loadGame(save);
        awaitIsland(game());
    }

    void lookIntoWindows() {
        for (const int code : {MainHUD::TEAM, MainHUD::SHOP, MainHUD::HELP, MainHUD::BUILD}) {
            chooseFromMenu(code);
            game().tapPicture(code == MainHUD::BUILD ? localized("cancelButtonFile") : replay::cancelButton);
        }
    }

    /// Stops halfway through the voyage, with its first battle fought.
    void sailAndFight() {
        chooseFromMenu(MainHUD::MISSION);
        game().tapPicture(replay::okButton);
        game().tapPicture(replay::okButton);
        await([] { return mainHud().isSomethingAttached(); });
        game().tapText(localized("startFightButton"));
        await([] { return hub().isInBattle(); });
        await([] { return !hub().isInBattle(); });
    }

    /// Three games: a new one, and a loaded one left at once or on a voyage. The census is of the loaded one's first
    /// frame, since a game that has been left is held until the next begins.
    Census playThreeGames(const GameSave& save) {
        // The same enemies each time, since their pictures stay in the cache.
        srand48(1);
        startNewGame();
        lookIntoWindows();
        leave();
        load(save);
        sailAndFight();
        leave();
        load(save);
        game().forgetHostCalls();
        const Census census;
        leave();
        return census;
    }
};

TEST_F(LeavingGamesTest, ThirtyGamesLeaveNothingBehind) {
    ASSERT_TRUE(SaveAndLoad::s_instance->save(false));
    const GameSave save = SaveAndLoad::getSaveList().front().manualSave;
    leave();

    // Pictures and fonts are loaded on first use and kept.
    playThreeGames(save);
    const Census first = playThreeGames(save);
    for (int games = 0; games < 30; games += 3) {
        const Census now = playThreeGames(save);
        EXPECT_EQ(now.nodes, first.nodes);
        EXPECT_EQ(now.timers, first.timers);
        EXPECT_EQ(now.textures, first.textures);
        EXPECT_LT(now.bytes - first.bytes, slackBytes);
    }
}

} // namespace
