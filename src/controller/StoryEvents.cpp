// The playing of scripts and their message windows.
#include "controller/StoryEvents.h"

#include "actions/ActionQueue.h"
#include "actions/InfiniteTimeAction.h"
#include "app/Shortcuts.h"
#include "engine/Actions.h"
#include "engine/Platform.h"
#include "factories/PirateFactory.h"
#include "hud/MainHUD.h"
#include "hud/controls/MessageWindow.h"
#include "island/GameScene.h"

namespace controller {

StoryEvents::StoryEvents() : Saveable("StoryEvents") {
    // The node hangs in no scene that could drive it, so it has to be set to run outside them for
    // the scripts to advance.
    node->runOutsideScenes();
}

StoryEvents::~StoryEvents() {
    // Steps capture a bare this, so they are dropped here, before the fields they use are
    // destroyed.
    node->discardActions();
}

// Each call gets a queue of its own: the steps of one script follow one another, while scripts
// from separate calls run side by side on the node.
void StoryEvents::play(const std::vector<engine::ActionPtr>& script) {
    if (script.empty())
        return;
    const auto queue = std::make_shared<action::ActionQueue>();
    queue->init(script);
    node->run(queue);
}

void StoryEvents::onGamePause() {
    node->setPaused(true);
}

void StoryEvents::onGameResume() {
    // Resuming the game under an open message leaves the scripts held. They go on only once
    // closeMessageWindow has emptied messageWindow and calls this itself.
    node->setPaused(messageWindow != nullptr);
}

// The pirate's name is looked up even when the text has no %newPirate in it, so pirateId reaches
// the factory on every call.
std::string StoryEvents::replaceTextArtifacts(std::string text, const std::string& pirateId) {
    text = replaceAll(text, "%alterEgoName", island().getAlterEgoName());
    text = replaceAll(text, "%islandName", island().getIslandName());
    return replaceAll(text, "%newPirate", factories::PirateFactory::s_instance->getName(pirateId));
}

engine::ActionPtr StoryEvents::windowStep(std::function<void(action::IInfiniteAction&)> open) {
    // The call is made before the wait that owns it, so it learns of the wait afterwards.
    const auto parent = std::make_shared<action::IInfiniteAction*>();
    // The call reads the shared cell only when the step runs, by which time the next line has
    // filled it. The cell holds a plain pointer because the wait owns the call: a shared one would
    // make a cycle, and neither would be freed.
    auto wait =
        action::InfiniteTimeAction::create(engine::actions::call([open = std::move(open), parent] { open(**parent); }));
    *parent = wait.get();
    return wait;
}

engine::ActionPtr StoryEvents::createNewWindowActionStrings(const std::string& text, const std::string& title,
                                                            const Shared<TiledTextureRegion>& image,
                                                            bool pictureOnRight) {
    engine::log("StoryEvents#createNewWindowActionStrings was called");
    // The step keeps its own copy, since the arguments may be gone long before the queue reaches
    // it.
    const MessageWindowDefinition definition{text, title, image, pictureOnRight};
    return windowStep([this, definition](action::IInfiniteAction& step) { openMessage(definition, step); });
}

engine::ActionPtr StoryEvents::createNewWindowActionResourceIDs(const std::string& textKey, const std::string& titleKey,
                                                                const Shared<TiledTextureRegion>& image,
                                                                bool pictureOnRight) {
    // The texts are looked up as the script is built, not when the window opens.
    return createNewWindowActionStrings(localized(textKey), localized(titleKey), image, pictureOnRight);
}

void StoryEvents::openMessage(const MessageWindowDefinition& definition, action::IInfiniteAction& step) {
    // The pause holds at once, so a script that would open a window in this same frame waits for its turn.
    onGamePause();
    mainHud().setGameOnPause();
    mainHud().setSomethingAttached(true);

    // The HUD may keep the window for longer than the story and its steps live.
    const auto onEnd = [weakStory = weak_from_this(), &step] {
        // The step lives no longer than the story, so it may be touched only after the lock has
        // succeeded. The lock also keeps the story alive until both calls are done.
        if (const Shared<StoryEvents> story = weakStory.lock()) {
            story->continueStorySequence();
            step.setDoneSignal();
        }
    };
    messageWindow = mainHud().getStoryLayer()->add<hud::controls::MessageWindow>(
        definition.title, definition.text, definition.image, definition.pictureOnRight, onEnd);
    engine::log("StoryEvent->AttachingStoryWindow");
    messageWindow->show();
    messageWindow->play();
    mainHud().setMenuEnabled(false);
}

void StoryEvents::continueStorySequence() {
    // With no message open there is nothing to undo, so a repeated call leaves the pause and the
    // menu alone.
    if (messageWindow)
        closeMessageWindow();
}

void StoryEvents::closeMessageWindow() {
    // The field is emptied before the window closes: onGameResume below would otherwise find a
    // message still open and keep the scripts paused. The temporary keeps the window alive during
    // close.
    std::exchange(messageWindow, {})->close();
    engine::log("StoryEvent->Detaching Window");
    playSound("R::id::fxButton1");
    onGameResume();
    mainHud().resumeGameFromPause();
    mainHud().setMenuEnabled(true);
    mainHud().setSomethingAttached(false);
    // The island hears of it last, when the game is running again and the menu is back.
    island().onMessageWindowClosed();
}

} // namespace controller
