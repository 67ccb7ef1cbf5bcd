#pragma once

#include "engine/Timer.h"
#include "util/Shared.h"
#include "util/Singleton.h"

#include <vector>

class GameScene;

namespace creatures {
class Pirate;
}
namespace structures {
class Building;
}

namespace balloon {

class SpeechBalloon;

/// Decides when the village's pirates may speak, places their balloons on the island and removes them, all at once.
class BalloonManager : public Singleton<BalloonManager> {
public:
    BalloonManager() : Singleton(this) {}

    /// The player's own pirate speaks first.
    void gameStarted(const Shared<creatures::Pirate>& pirate);
    /// Drops the balloons; nothing more is shown until the next game starts.
    void gameEnded();
    /// Stops the random remarks; balloons already shown stay.
    void pause() { spawnTimer.cancel(); }
    void resume();

    void noHouse(const Shared<creatures::Pirate>& pirate);
    void onQuestFinished(const Shared<creatures::Pirate>& pirate, bool success);
    void onPirateEnterBuilding(const Shared<structures::Building>& building, const Shared<creatures::Pirate>& pirate);

    /// Oldest first.
    const std::vector<Shared<SpeechBalloon>>& getBalloons() const { return balloons; }

private:
    void startBalloonSpawnTimer();
    void onBalloonSpawnTime();
    /// False, and nothing happens, without a balloon or a running game.
    bool attachBalloon(const Shared<SpeechBalloon>& balloon);
    void attachBalloonToPirate(const creatures::Pirate& pirate, const Shared<SpeechBalloon>& balloon);
    void attachBalloonToBuilding(const structures::Building& building, const std::vector<Shared<SpeechBalloon>>& lines);
    void setExpireCallback();
    void onBalloonTouched();
    void unregisterTouchArea(const SpeechBalloon& balloon);
    void detachBalloons();

    /// Empty between games.
    Weak<GameScene> scene;
    std::vector<Shared<SpeechBalloon>> balloons;
    engine::Timer spawnTimer;
};

} // namespace balloon
