#pragma once

#include "adapter/entity/TiledSprite.h"

namespace quest {
class Quest;
}

namespace hud {

class ProgressEvent;

/// The strip on which a small ship sails from one event of a quest to the next. The voyage starts with the strip and
/// ends exactly once, by telling the hub; after that the strip ignores every call.
class QuestProgressBar : public Sprite {
public:
    QuestProgressBar(float width, float height, const Shared<quest::Quest>& quest);

    /// The water and the events' icons go on moving.
    void pause() { setHeld(true); }
    void resume() { setHeld(false); }
    /// Skips the rest of the voyage, paused or not.
    void stop();
    bool hasEnded() const { return ended; }

    void changeShipLand();
    void changeShipSea();

    /// Seconds.
    static float getCalculatedDuration(int fromX, int toX);

private:
    void addWater(const std::string& fileKey, float height, int z);
    void initNewQuest(const quest::Quest& quest);
    void startQuest();
    void setHeld(bool held);
    void onPathFinished();

    Shared<TiledSprite> ship;
    std::vector<Shared<ProgressEvent>> events;
    float width = 0;
    bool ended = false;
};

} // namespace hud
