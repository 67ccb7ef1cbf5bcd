#pragma once

#include "engine/Node.h"
#include "util/Saveable.h"

#include <functional>
#include <string>
#include <vector>

class TiledTextureRegion;

namespace action {
class IInfiniteAction;
}
namespace hud::controls {
class MessageWindow;
}

namespace controller {

/// Plays the story and tutorial scripts of one game, one window at a time, and remembers how far each has got.
/// Always held by Shared. Its scripts end with it, so their steps may safely refer to it.
class StoryEvents : public Saveable, public boost::enable_shared_from_this<StoryEvents> {
public:
    StoryEvents();
    ~StoryEvents() override;

    static Shared<StoryEvents> loadFromXML(const TiXmlElement* element);
    void insertXMLValues(TiXmlElement* element) const override;

    // Triggers.
    /// Starts the opening script unless a step of it has been played.
    void onStartGame();
    /// Takes up the scripts of a loaded game where they stopped.
    void restartEvents();
    void nextFameEvent(int fame);
    /// Shows its message and then has the island reward the quest, which counts as in progress until then.
    void afterFirstQuestTutorial();
    void newUnlockedBuilding(const std::string& firstId, const std::string& secondId);
    void onTenSeagullsKilled();
    /// Grants the price of a tavern, once in a game.
    void onFundsLow();
    void showHighscoreWindow();
    void runFameSequence(int number);
    /// Every fame script, then every building's message.
    void runTestSequence();

    /// An open message holds the scripts too, whatever the game does meanwhile.
    void onGamePause();
    void onGameResume();
    /// Empty unless a message is open.
    const Shared<hud::controls::MessageWindow>& getMessageWindow() const { return messageWindow; }

    // What scripts are made of.
    /// A step that ends when its window has been read. The picture stands mirrored on the left unless pictureOnRight.
    engine::ActionPtr createNewWindowActionStrings(const std::string& text, const std::string& title,
                                                   const Shared<TiledTextureRegion>& image = {},
                                                   bool pictureOnRight = false);
    engine::ActionPtr createNewWindowActionResourceIDs(const std::string& textKey, const std::string& titleKey,
                                                       const Shared<TiledTextureRegion>& image = {},
                                                       bool pictureOnRight = false);
    /// Fills in the names of the player, the island and the given pirate.
    static std::string replaceTextArtifacts(std::string text, const std::string& pirateId);

    // Progress.
    void setLastFinishedStartGameSequenceStep(int step) { lastStartGameSequenceStep = step; }
    void setStartGameSequenceFinished();
    void setLastFinishedFameEventSequenceStep(int step) { lastFameEventSequenceStep = step; }
    void setFameEventSequenceFinished();
    /// Also the number of fame scripts that are over.
    int getCurrentFameEventSequence() const { return currentFameEventSequence; }
    bool isAfterFirstQuestTutorialDone() const { return afterFirstQuestTutorialDone; }
    /// The opening has yet to moor the first ship; until then the island may have none.
    bool isFirstShipToCome() const;
    void setAfterFirstQuestTutorialDone(bool done) { afterFirstQuestTutorialDone = done; }

private:
    /// Values of the two "last step" fields that name no step.
    static constexpr int notUnderWay = -1;
    static constexpr int justStarted = -2;

    struct MessageWindowDefinition {
        std::string text;
        std::string title;
        Shared<TiledTextureRegion> image;
        bool pictureOnRight = false;
    };

    void play(const std::vector<engine::ActionPtr>& script);
    /// A step that opens a window and lasts until it is signalled.
    static engine::ActionPtr windowStep(std::function<void(action::IInfiniteAction&)> open);
    void openMessage(const MessageWindowDefinition& definition, action::IInfiniteAction& step);
    void continueStorySequence();
    void closeMessageWindow();
    void openHighscoreAction(action::IInfiniteAction& step);

    /// Runs every script; it is in no scene.
    engine::NodePtr node = std::make_shared<engine::Node>();
    Shared<hud::controls::MessageWindow> messageWindow;
    bool moneyBoostUnderWay = false;

    // Saved.
    bool hasPlayedStartGameSequence = false;
    int lastStartGameSequenceStep = notUnderWay;
    int currentFameEventSequence = 0;
    int lastFameEventSequenceStep = notUnderWay;
    bool afterFirstQuestTutorialDone = false;
    /// Set with the payment, so that a game saved before it can still get the boost.
    bool fundsLowMessageShown = false;
    bool showHighscore = false;
};

} // namespace controller
