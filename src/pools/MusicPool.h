#pragma once

#include <string>
#include <vector>

/// The eight background themes.
class MusicPool {
public:
    enum MusicTheme { VILLAGE1, VILLAGE2, VILLAGE3, BATTLE_LAND, BATTLE_SHIP, BATTLE_SEA, BATTLE_WIN, BATTLE_LOSE };

    MusicPool();

    bool isOn() const { return on; }
    /// Music that is playing goes on until it is paused or stopped.
    void setOn(bool value) { on = value; }
    void play(MusicTheme theme, bool loop);
    void playVillageLoop();
    void pause();
    void resume() const;
    void stop();

private:
    std::vector<std::string> files;
    bool on = true;
    bool playing = false;
};
