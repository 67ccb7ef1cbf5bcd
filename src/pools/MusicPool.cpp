/*
 * Keeps two flags, whether music is wanted and whether a theme has been started, and uses them to
 * decide which calls reach the audio engine.
 */
#include "pools/MusicPool.h"

#include "app/Shortcuts.h"
#include "engine/Audio.h"

namespace {

// In the order of MusicTheme, since the constructor fills files from this list and play indexes it
// by theme.
constexpr const char* themeKeys[] = {"musicVillage1",   "musicVillage2",  "musicVillage3",  "musicBattleLand",
                                     "musicBattleShip", "musicBattleSea", "musicBattleWin", "musicBattleLose"};
constexpr int villageThemes = 3;
constexpr float volume = 0.4f;

} // namespace

MusicPool::MusicPool() {
    engine::audio::setMusicVolume(volume);
    for (const char* key : themeKeys)
        engine::audio::preloadMusic(files.emplace_back(localized(key)));
}

void MusicPool::play(MusicTheme theme, bool loop) {
    // Comes before the check of the switch, so a call while music is off still ends the current
    // theme.
    stop();
    if (!on)
        return;
    engine::audio::playMusic(files[theme], loop);
    playing = true;
}

void MusicPool::playVillageLoop() {
    play(static_cast<MusicTheme>(VILLAGE1 + randomBelow(villageThemes)), true);
}

void MusicPool::pause() {
    engine::audio::pauseMusic();
    playing = false;
}

void MusicPool::resume() const {
    if (on && !playing)
        engine::audio::resumeMusic();
}

void MusicPool::stop() {
    playing = false;
    engine::audio::stopMusic();
}
